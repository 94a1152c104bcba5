/*
 * Paints eight square wallpapers of 1024 by 1024. Each design first covers the canvas and then
 * adds to it from back to front. Scatter repeats a motif over a grid for Hearts, Twilight and
 * Party, and Swell gives Beach and Twilight their waves and hills. Wallpapers wraps each design in
 * a function that creates its own canvas, so painting waits until that function is called.
 */
#include "salon/Picture.h"
#include "salon/draw/Random.h"
#include "salon/scenery/Props.h"

namespace bake::salon {
namespace {

// The middle of each is a middle tone, so that black hair and white hair both stand out. An upright
// screen shows only the middle half of the width, so each has something to see at the top there.

constexpr int kSize = 1024;
constexpr int kSwatchSize = 160;
constexpr Point kMiddle{512, 480};

/// Calls `draw` at the origin of each cell of a staggered grid, a little turned and shifted.
void Scatter(Canvas& c, double pitch, double jitter, const std::function<void(int, Random&)>& draw) {
    // One sequence serves the whole grid, so a draw function that takes one more number from it
    // changes every later cell.
    Random random(11);
    // Goes one step beyond the far edge, so shifted motifs leave no bare strip. With a pitch of
    // 128 the last row starts at 10 * 110.08 = 1100.8.
    for (int row = 0; (row - 1) * pitch * 0.86 < kSize; ++row) {
        for (int column = 0; (column - 1) * pitch < kSize; ++column) {
            const Point shift{random(-jitter, jitter), random(-jitter, jitter)};
            const auto placed =
                c.Place(Point{column + row % 2 * 0.5, row * 0.86} * pitch + shift, 1, random(-25, 25));
            // Rising by 2 per row keeps kinds from lining up: with index % 3, column 0 runs 0, 2,
            // 1, 0.
            draw(column + row * 2, random);
        }
    }
}

void Parlour(Canvas& c) {
    StripedWall(c, {kSize, kSize}, Color(0x7FCDC0));
    c.Glow(kMiddle, 600, kLamplight.Alpha(0.35));
    Panelling(c, kSize, 790, 300, kTeal);
    Bunting(c, {-10, 6}, {512, 6}, 50, 6);
    Bunting(c, {512, 6}, {1034, 6}, 50, 6);
    DrawBottle(c, {62, 520}, 0.8, Bottle::Pump, kCoral);
    DrawBottle(c, {130, 520}, 0.8, Bottle::Flask, kViolet);
    Shelf(c, {84, 520}, 200);
    PottedPlant(c, {934, 520}, 0.75, kCoral);
    Shelf(c, {940, 520}, 200);
}

void Sunburst(Canvas& c) {
    c.Cover(Radial(kMiddle, 740, {Color(0xFFCB57), kGold, kOrange}));
    // Eighteen rays, 10 degrees wide with gaps as wide. Their 900 is longer than the 747 from
    // kMiddle to the farthest corner.
    for (int angle = 0; angle < 360; angle += 20)
        c.Fill(Polygon({kMiddle, kMiddle + Polar(900, angle - 5), kMiddle + Polar(900, angle + 5)}),
               kCream.Alpha(0.24));
    c.Glow(kMiddle, 330, Color(0xFFCB57));
    for (int index = 0; index < 22; ++index)
        c.Fill(Sparkle(kMiddle + Polar(380 + index * 11, index * 137.5), 14 + index % 4 * 7),
               kCream.Alpha(0.9));
}

void Hearts(Canvas& c) {
    c.Cover(Radial(kMiddle, 740, {Color(0xFBA9BE), Color(0xF67F9F)}));
    Scatter(c, 128, 0, [&](int index, Random&) {
        const Shape heart = Heart({0, 0}, index % 3 ? 24 : 34);
        c.Shadow(heart, 4, 0.12);
        c.Raised(heart, index % 3 ? kPink.Lighter(0.55) : kCoral.Lighter(0.2), 5, 0.4);
        // The 64 is half the pitch of 128 passed above, which puts the dot between two hearts;
        // change both together.
        c.Fill(Circle({64, 0}, 5), kCream.Alpha(0.6));
    });
    // Painted over the hearts to fade them in the middle.
    c.Glow(kMiddle, 480, Color(0xFBA9BE).Alpha(0.85));
}

void RainbowSky(Canvas& c) {
    c.Cover(Vertical(0, kSize, {kSky.Darker(0.05), kSky.Lighter(0.3), kSky.Lighter(0.55)}));
    // Each band subtracts 26 before drawing, so the radii run from 564 to 434, and strokes of 27
    // overlap by 1.
    double radius = 590;
    for (const Color color : {kCoral, kOrange, kGold, kLeaf, kAqua, kViolet})
        c.Fill(Circle({512, 680}, radius -= 26).Stroked(27), color.Lighter(0.3));
    Cloud(c, {130, 150}, 0.8);
    Cloud(c, {700, 130}, 0.65);

    // Sorted by y, so lower clouds cover higher ones. The share of pink falls from 264 / 900 =
    // 0.29 at y = 820 to almost 0 at 1080; it would turn negative beyond 1084.
    for (const Point foot : {Point{40, 820},
                             {990, 840},
                             {130, 915},
                             {900, 930},
                             {220, 990},
                             {810, 1000},
                             {20, 1045},
                             {1010, 1050},
                             {360, 1075},
                             {690, 1080}})
        Cloud(c, foot, 1.5, kWhite.Mix(kPink, (kSize - foot.y + 60) / 900));
}

/// Everything below a wavy line.
Shape Swell(double y, double wavelength, double height) {
    Shape shape;
    shape.MoveTo({-wavelength, kSize}).LineTo({-wavelength, y});
    // The last curve ends at or past kSize, so the wave spans the full width. A negative height
    // swaps crests and troughs.
    for (double x = -wavelength; x < kSize; x += wavelength)
        shape.CurveTo({x + wavelength * 0.4, y - height}, {x + wavelength * 0.6, y + height},
                      {x + wavelength, y});
    return shape.LineTo({kSize + wavelength, kSize}).Close();
}

void Beach(Canvas& c) {
    c.Cover(Vertical(0, 620, {kSky, kSky.Lighter(0.35), Color(0xFFDDB0)}));
    c.Glow({680, 130}, 260, kLamplight.Alpha(0.8));
    c.Fill(Circle({680, 130}, 60), Color(0xFFF3B8));
    Cloud(c, {900, 420}, 0.7);
    Cloud(c, {230, 500}, 0.5);
    c.Fill(Box(0, 610, kSize, 300), kSky.Mix(kTeal, 0.6));
    c.Fill(Path("M850 596 L850 520 L896 596 Z M842 596 L842 544 L812 596 Z"), kWhite);
    c.Fill(Path("M808 602 L900 602 L886 620 L820 620 Z"), kCoral);
    // Each swell fills everything below it, so they go from far to near. White shows as foam
    // between 812 and the sand at 836, in a strip that varies because the wavelengths differ.
    c.Fill(Swell(670, 130, 20), kAqua);
    c.Fill(Swell(740, 210, 34), kAqua.Lighter(0.3));
    c.Fill(Swell(812, 330, 50), kWhite);
    c.Fill(Swell(836, 350, 50), Vertical(820, kSize, {Color(0xF0CB8E), Color(0xFFE3AC)}));
    c.Raised(Star({880, 940}, 38, 15).Grown(6), kCoral, 6);
    const Shape trunk = Path("M20 1060 Q10 500 170 200 L204 210 Q70 520 96 1060 Z");
    c.Raised(trunk, kWood, 9, 0);
    {
        const auto clip = c.Clip(trunk);
        for (double y = 240; y < kSize; y += 46)
            c.Fill(Line({0, y - 14}, {220, y + 24}, 4), kWood.Darker(0.3).Alpha(0.6));
    }
    // Lowest fronds first, so that the upright ones lie on top.
    for (const double angle : {-120, 110, -70, 66, -24, 22})
        Frond(c, {188, 190}, 270, angle, kLeaf);
    c.Raised(Circle({166, 214}, 21) + Circle({208, 218}, 21), kWood.Darker(0.4), 7);
}

void Jungle(Canvas& c) {
    c.Cover(Radial(kMiddle, 740, {Color(0xB4DE8C), Color(0x86CA84), kTeal}));
    // Each frond starts 600 from the middle. Drooping turns it by 48 degrees in all, so at angle
    // -45 it starts at -21, ends at -69 and on average heads for the middle.
    for (int angle = -165; angle < 180; angle += 30)
        Frond(c, kMiddle - Polar(600, angle - 90), 290, angle + (angle < 0 ? 24 : -24), Color(0x62B87E));
    Random random(4);
    for (int index = 0; index < 44; ++index) {
        const double angle = index * 137.5;
        const Point stalk = kMiddle + Polar(random(580, 700), angle);
        // A leaf at 0 points up while Polar's 0 points right, so angle - 90 aims back at the
        // middle. Tips come no closer to it than 580 - 260 = 320.
        const double length = random(190, 260), turn = angle - 90 + random(-30, 30);
        c.Shadow(Leaf(length, length * 0.52).Turned(turn).Moved(stalk), 10, 0.25);
        VeinedLeaf(c, stalk, length, turn,
                   index % 9 == 8 ? kCoral.Lighter(0.15) : kTeal.Darker(0.25).Mix(kLeaf, index / 40.0));
    }
}

void Twilight(Canvas& c) {
    c.Cover(Vertical(0, kSize, {Color(0x5B4BB5), Color(0x9877DC), Color(0xD292D4), Color(0xFFB7A8)}));
    Scatter(c, 96, 36, [&](int index, Random& random) {
        const double radius = random(4, 13);
        c.Glow({0, 0}, radius * 3, kCream.Alpha(0.25));
        c.Fill(index % 3 ? Circle({0, 0}, radius * 0.3) : Sparkle({0, 0}, radius * 1.4), kLamplight);
    });
    const auto moon =
        Path("M10 -70 C-90 -64 -90 70 4 70 Q44 70 64 36 C-10 56 -50 -30 10 -70 Z").Moved({670, 130});
    c.Glow({660, 136}, 200, kLamplight.Alpha(0.4));
    c.Raised(moon, kLamplight, 7);
    c.Fill(Swell(860, 560, 130), Color(0xA377CB));
    c.Fill(Swell(940, 760, -150), Color(0x7358B4));
}

void Balloon(Canvas& c, Point centre, double degrees, Color color) {
    const auto placed = c.Place(centre, 1, degrees);
    c.Fill(Path("M0 90 C-30 170 30 230 0 330").Stroked(3), kCream);
    const Shape balloon = Path("M0 -80 C90 -80 84 50 5 84 L12 98 L-12 98 L-5 84 C-84 50 -90 -80 0 -80 Z");
    c.Shadow(balloon, 12, 0.2);
    c.Raised(balloon, color, 16, 0.6);
}

void Party(Canvas& c) {
    c.Cover(Radial(kMiddle, 740, {Color(0xFFB393), Color(0xF9806F), kCoral}));
    Scatter(c, 84, 30, [&](int index, Random& random) {
        const Shape kinds[] = {Box(-12, -5, 24, 10, 2), Circle({0, 0}, 7),
                               Path("M-16 0 C-6 -22 6 22 16 0").Stroked(6)};
        // Shape repeats every 3 cells and colour every 5, so a pairing comes back after 15.
        c.Fill(kinds[index % 3].Turned(random(0, 180)),
               index % 5 ? Festive(index % 5).Lighter(0.25) : kCream);
    });
    c.Glow(kMiddle, 440, Color(0xFFB393).Alpha(0.9));
    int index = 0;
    for (const Point centre : {Point{70, 330}, {950, 420}, {290, 80}, {740, 90}, {150, 160}, {880, 210}}) {
        Balloon(c, centre, (centre.x - kMiddle.x) / -50, Festive(1 + index % 5));
        ++index;
    }
}

} // namespace

Pictures Wallpapers() {
    Pictures pictures;
    for (const auto design : {Parlour, Sunburst, Hearts, RainbowSky, Beach, Jungle, Twilight, Party}) {
        // Copies the function pointer, since the loop variable is gone once the list is returned.
        const auto draw = [design] {
            Canvas canvas(kSize, kSize);
            design(canvas);
            return canvas;
        };
        // The name is the place in the list, Parlour being 0, so a design put in anywhere but the
        // end renames those after it.
        pictures.push_back({"wallpapers/" + std::to_string(pictures.size()), draw, kSwatchSize});
    }
    return pictures;
}

} // namespace bake::salon
