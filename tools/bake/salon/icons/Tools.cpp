/*
 * Draws the nine tool pictures. Seven are painted upright and turned by LeaningTool, while the
 * spray can and the peeling sticker go straight to Icon and set their own angle. Blade and Grip
 * are parts that several tools share. DrawScissors and DrawComb stand outside the unnamed
 * namespace because other pictures may use them, and they paint upright, leaving the placement to
 * the caller.
 */
#include "salon/icons/Icon.h"

namespace bake::salon {

// Tools are drawn upright with the working end at the top, and then leant to the upper left.

void DrawScissors(Canvas& c, Color handles) {
    for (const int side : {-1, 1}) {
        const auto mirrored = c.Side(side);
        // Set inside the flip, so the same -23 degrees swings the two halves in opposite
        // directions and opens the scissors. Both turn about the origin, where the gold screw is
        // drawn last to cover the crossing.
        const auto opened = c.Place({0, 0}, 1, -23);
        Piece(c, Path("M6 -116 C-22 -98 -32 -40 -18 10 L-9 44 L10 44 L13 -10 Z").Grown(2), kSteel, 4.5);
        c.Fill(Path("M6 -112 L12 -16 L2 -22 Q-2 -70 6 -112 Z"), kWhite.Alpha(0.85));
        Piece(c, (Ellipse({8, 76}, 26, 29) + Path("M0 30 L1 46")).Stroked(21), handles, 5.5);
    }
    Piece(c, Circle({0, 0}, 11), kGold, 4);
}

void DrawComb(Canvas& c) {
    Shape comb = Box(6, -112, 34, 224, 16) + Box(-40, -112, 70, 20, 10) + Box(-40, 92, 70, 20, 10);
    // The teeth start at -82.5 and the last ends at -82.5 + 7 * 22 + 11 = 82.5, so they are
    // centred between the end bars. They are merged into one shape to get a single outline round
    // the comb.
    for (int tooth = 0; tooth < 8; ++tooth)
        comb += Box(-40, -82.5 + tooth * 22, 60, 11, 5.5);
    Piece(c, comb, kOrange, 5);
    c.Fill(Line({24, -78}, {24, 30}, 6) + Line({24, 46}, {24, 54}, 6), kCream.Alpha(0.7));
}

namespace {

/// A row of steel teeth with its tips at `top`.
void Blade(Canvas& c, double top, int teeth) {
    constexpr double kPitch = 15;
    // A tooth is 9 wide with a gap of 6, and the last gap is dropped so that the row ends flush.
    // Seven teeth give 7 * 15 - 6 = 99, with the last one running from 40.5 to 49.5.
    const double width = teeth * kPitch - 6;
    Shape blade = Box(-width / 2, top + 18, width, 34, 5);
    for (int tooth = 0; tooth < teeth; ++tooth)
        blade += Box(-width / 2 + tooth * kPitch, top, 9, 30, 4.5);
    Piece(c, blade, kSteel, 4);
}

void Grip(Canvas& c, double top, double halfWidth, Color color) {
    for (int rib = 0; rib < 3; ++rib)
        c.Fill(Line({-halfWidth, top + rib * 13}, {halfWidth, top + rib * 13}, 5), color);
}

void Clippers(Canvas& c) {
    // The blade's bar ends 52 below its tips, at y = -54, and the body drawn later starts at -66,
    // so the two overlap and no gap shows.
    Blade(c, -106, 7);
    Piece(c, Line({36, -10}, {62, -22}, 13), kGold, 3);
    Piece(c,
          Path("M-46 -66 L46 -66 Q58 -66 54 -48 C44 -16 38 10 40 70 C42 134 -42 134 -40 70 "
               "C-38 10 -44 -16 -54 -48 Q-58 -66 -46 -66 Z"),
          kAqua, 11);
    Piece(c, Path("M-30 -48 L30 -48 C22 -10 24 46 0 46 C-24 46 -22 -10 -30 -48 Z"), kCream, 4);
    Piece(c, Box(-10, -30, 20, 42, 10), kCoral, 4);
    Grip(c, 66, 16, kTeal.Darker(0.3));
}

void Trimmer(Canvas& c) {
    // A neck that bridges blade and body: the blade ends at -70 and the body starts at -56, while
    // this box spans -80 to -40.
    Piece(c, Box(-14, -80, 28, 40, 4), kSlate, 4);
    Blade(c, -122, 4);
    Piece(c, Path("M-20 -56 L20 -56 C32 -20 28 40 25 100 C24 134 -24 134 -25 100 C-28 40 -32 -20 -20 -56 Z"),
          kAqua, 8);
    Piece(c, Box(-24, -60, 48, 16, 6), kGold, 3);
    Piece(c, Circle({0, -4}, 11), kCoral, 4);
    Grip(c, 62, 10, kTeal.Darker(0.3));
}

void FadeShaver(Canvas& c) {
    for (const double top : {-98, -74}) {
        PatternedPiece(c, Box(-56, top, 112, 28, 13), kSteel.Lighter(0.3), 4, [&] {
            for (int hole = 0; hole < 15; ++hole)
                c.Fill(Circle({-42 + hole * 6, top + 8 + hole % 2 * 8}, 2.3), kSlate);
        });
    }
    Piece(c, Path("M-56 -40 L56 -40 C50 0 38 14 38 72 C38 126 -38 126 -38 72 C-38 14 -50 0 -56 -40 Z"),
          kViolet, 11);
    Piece(c, Box(-63, -52, 126, 19, 9), kGold, 4);
    // The bars fade downwards: widths are 11, 8.5, 6 and 3.5, and opacity falls from 1 to 0.49. A
    // fifth bar would be only 1 wide.
    for (int bar = 0; bar < 4; ++bar)
        c.Fill(Line({-17, 34 + bar * 16}, {17, 34 + bar * 16}, 11 - bar * 2.5), kCream.Alpha(1 - bar * 0.17));
    Piece(c, Circle({0, -2}, 14), kCoral, 5);
}

void Razor(Canvas& c) {
    PatternedPiece(
        c, Path("M-13 -40 L13 -40 C16 20 26 60 22 104 C20 132 -20 132 -22 104 C-26 60 -16 20 -13 -40 Z"),
        kSky, 7, [&] { Grip(c, 52, 26, kCream); });
    Piece(c, Path("M-32 -66 L32 -66 Q16 -46 15 -18 L-15 -18 Q-16 -46 -32 -66 Z").Grown(2), kGold, 5);
    Piece(c, Box(-60, -104, 120, 50, 14), kSky.Darker(0.15), 5);
    Piece(c, Box(-48, -94, 96, 30, 5), kSteel.Lighter(0.5), 2);
    c.Fill(Path("M-40 -84 L40 -84 M-40 -74 L40 -74").Stroked(3), kSlate);
}

void ColourSpray(Canvas& c) {
    const struct {
        Point centre;
        double radius;
        Color color;
    } drops[] = {
        {{-84, -44}, 15, kGold}, {{-46, -92}, 13, kAqua}, {{-78, -80}, 23, kPink}, {{-46, -56}, 12, kViolet}};
    // Drawn before the can is placed, so the drops keep their own positions when the can is moved
    // or turned.
    for (const auto& drop : drops)
        Piece(c, Circle(drop.centre, drop.radius), drop.color, drop.radius * 0.4);
    const auto placed = c.Place({34, 16}, 1, -18);
    Piece(c, Box(-28, -94, 20, 13, 3), kSlate, 3);
    Piece(c, Box(-16, -102, 32, 36, 8), kCream, 4);
    Piece(c, Ellipse({0, -42}, 40, 32), kSteel, 8);
    PatternedPiece(c, Box(-44, -42, 88, 124, 10), kPink.Mix(kCoral, 0.4), 10, [&] {
        int band = 0;
        // The bands are 20 apart and 21 thick, so they overlap by 1 and no pink shows between
        // them.
        for (const Color color : {kGold, kAqua, kViolet})
            c.Fill(Path("M-50 -6 C-20 -26 20 14 50 -6").Stroked(21).Moved({0, band++ * 20}), color);
    });
    Piece(c, Box(-47, -48, 94, 11, 5) + Box(-47, 76, 94, 11, 5), kSteel, 3);
}

void PaintRoller(Canvas& c) {
    Piece(c, Path("M50 -66 L72 -66 Q82 -66 82 -54 L82 -22 Q82 -10 70 -8 L12 2 Q0 4 0 16 L0 44").Stroked(11),
          kSteel, 3);
    Piece(c, Box(-18, 36, 36, 88, 17), kCoral, 7);
    PatternedPiece(c, Box(-68, -98, 128, 62, 16), kMint, 9, [&] {
        // Slanted stripes that start and end beyond the roller, whose outline cuts them to its
        // shape.
        for (int stripe = 0; stripe < 5; ++stripe)
            c.Fill(Line({-76 + stripe * 36, -30}, {-54 + stripe * 36, -104}, 16), kTeal);
    });
}

void PeelingSticker(Canvas& c) {
    PatternedPiece(c,
                   Path("M0 -98 C54 -98 98 -54 98 0 Q98 12 95 22 L22 95 Q12 98 0 98 C-54 98 -98 54 -98 0 "
                        "C-98 -54 -54 -98 0 -98 Z"),
                   kGold.Lighter(0.1), 13, [&] {
                       DrawSmile(c, {-4, -14}, 1.6);
                   });
    // The curled corner shares the points (95, 22) and (22, 95) with the cut in the sticker's
    // outline, so the two paths must be changed together.
    Piece(c, Path("M95 22 L22 95 C16 54 54 16 95 22 Z"), kCream, 6);
}

Picture LeaningTool(const std::string& name, std::function<void(Canvas&)> draw, double scale = 1) {
    return Icon("tools/" + name, [=](Canvas& canvas) {
        // Turning lets a tool be longer than the square allows upright: a tip at (0, -122) lands
        // near (-86, -86). `leant` has to live until `draw` returns.
        const auto leant = canvas.Place({0, 0}, scale, -45);
        draw(canvas);
    });
}

} // namespace

Pictures ToolPictures() {
    return {LeaningTool(
                "Scissors", [](Canvas& c) { DrawScissors(c); }, 0.92),
            LeaningTool("Clippers", Clippers),
            LeaningTool("Trimmer", Trimmer),
            LeaningTool("Fade", FadeShaver, 1.05),
            LeaningTool("Razor", Razor),
            LeaningTool("Comb", DrawComb),
            LeaningTool("Wallpaper", PaintRoller, 0.96),
            Icon("tools/Brush", ColourSpray),
            Icon("tools/Sticker", PeelingSticker)};
}

} // namespace bake::salon
