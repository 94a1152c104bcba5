#include "salon/icons/Icon.h"

namespace bake::salon {

// Tools are drawn upright with the working end at the top, and then leant to the upper left.

void DrawScissors(Canvas& c, Color handles) {
    for (const int side : {-1, 1}) {
        const auto mirrored = c.Side(side);
        const auto opened = c.Place({0, 0}, 1, -17);
        Piece(c, Path("M3 -122 C-18 -100 -26 -40 -16 10 L-8 44 L10 44 L11 -10 Z").Grown(2), kSteel, 4);
        c.Fill(Path("M3 -118 L10 -14 L1 -20 Q-3 -70 3 -118 Z"), kWhite.Alpha(0.85));
        Piece(c, (Ellipse({14, 80}, 25, 29) + Path("M1 32 L3 52")).Stroked(19), handles, 5);
    }
    Piece(c, Circle({0, 0}, 10), kGold, 4);
}

void DrawComb(Canvas& c) {
    Shape comb = Box(6, -112, 34, 224, 16) + Box(-40, -112, 70, 20, 10) + Box(-40, 92, 70, 20, 10);
    for (int tooth = 0; tooth < 8; ++tooth)
        comb += Box(-40, -82.5 + tooth * 22, 60, 11, 5.5);
    Piece(c, comb, kOrange, 5);
    c.Fill(Line({24, -78}, {24, 30}, 6) + Line({24, 46}, {24, 54}, 6), kCream.Alpha(0.7));
}

namespace {

/// A row of steel teeth with its tips at `top`.
void Blade(Canvas& c, double top, int teeth) {
    constexpr double kPitch = 15;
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
    Blade(c, -112, 6);
    Piece(c, Line({40, -40}, {60, -54}, 12), kGold, 3);
    Piece(c,
          Path("M-38 -72 L38 -72 Q50 -72 48 -54 C44 -10 38 10 40 70 C42 134 -42 134 -40 70 "
               "C-38 10 -44 -10 -48 -54 Q-50 -72 -38 -72 Z"),
          kAqua, 11);
    Piece(c, Path("M-28 -54 L28 -54 C26 -10 22 44 0 44 C-22 44 -26 -10 -28 -54 Z"), kCream, 4);
    Piece(c, Box(-10, -30, 20, 42, 10), kCoral, 4);
    Grip(c, 66, 16, kTeal.Darker(0.3));
}

void Trimmer(Canvas& c) {
    Piece(c, Box(-14, -80, 28, 40, 4), kSlate, 4);
    Blade(c, -122, 4);
    Piece(c, Path("M-20 -56 L20 -56 C32 -20 28 40 25 100 C24 134 -24 134 -25 100 C-28 40 -32 -20 -20 -56 Z"),
          kAqua, 8);
    Piece(c, Box(-24, -60, 48, 16, 6), kGold, 3);
    Piece(c, Circle({0, -4}, 11), kCoral, 4);
    Grip(c, 62, 10, kTeal.Darker(0.3));
}

void FadeShaver(Canvas& c) {
    PatternedPiece(c, Box(-48, -102, 96, 70, 20), kGold.Lighter(0.2), 7, [&] {
        for (int row = 0; row < 3; ++row)
            for (int hole = 0; hole < 6 - row % 2; ++hole)
                c.Fill(Circle({-32.5 + hole * 13 + row % 2 * 6.5, -86 + row * 11}, 3.2), kGold.Darker(0.7));
    });
    Piece(c,
          Path("M-44 -50 L44 -50 Q56 -50 54 -34 L46 70 Q43 106 0 106 Q-43 106 -46 70 L-54 -34 Q-56 -50 -44 "
               "-50 Z"),
          kViolet, 11);
    for (int bar = 0; bar < 4; ++bar)
        c.Fill(Line({-25, 30 + bar * 16}, {25, 30 + bar * 16}, 11 - bar * 2.5), kCream.Alpha(1 - bar * 0.17));
    Piece(c, Circle({0, -11}, 14), kCream, 5);
}

void Razor(Canvas& c) {
    PatternedPiece(
        c, Path("M-13 -40 L13 -40 C16 20 26 60 22 104 C20 132 -20 132 -22 104 C-26 60 -16 20 -13 -40 Z"),
        kSky, 7, [&] { Grip(c, 52, 26, kCream); });
    Piece(c, Path("M-32 -66 L32 -66 Q16 -46 15 -18 L-15 -18 Q-16 -46 -32 -66 Z").Grown(2), kGold, 5);
    Piece(c, Box(-60, -104, 120, 50, 14), kSky.Darker(0.15), 5);
    for (const double y : {-94, -76})
        Piece(c, Box(-47, y, 94, 12, 3), kSteel.Lighter(0.5), 2);
}

void ColourSpray(Canvas& c) {
    const struct {
        Point centre;
        double radius;
        Color color;
    } drops[] = {
        {{-84, -44}, 15, kGold}, {{-46, -92}, 13, kAqua}, {{-78, -80}, 23, kPink}, {{-46, -56}, 12, kViolet}};
    for (const auto& drop : drops)
        Piece(c, Circle(drop.centre, drop.radius), drop.color, drop.radius * 0.4);
    const auto placed = c.Place({34, 16}, 1, -18);
    Piece(c, Box(-28, -94, 20, 13, 3), kSlate, 3);
    Piece(c, Box(-16, -102, 32, 36, 8), kCream, 4);
    Piece(c, Ellipse({0, -42}, 40, 32), kSteel, 8);
    PatternedPiece(c, Box(-44, -42, 88, 124, 10), kPink.Mix(kCoral, 0.4), 10, [&] {
        int band = 0;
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
    Piece(c, Path("M95 22 L22 95 C16 54 54 16 95 22 Z"), kCream, 6);
}

Picture LeaningTool(const std::string& name, std::function<void(Canvas&)> draw, double scale = 1) {
    return Icon("tools/" + name, [=](Canvas& canvas) {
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
