/*
 * Paints the salon room as one picture of 1200 by 2000. Room works from the canvas's left edge;
 * Salon then moves the origin to the middle and calls the other painters from back to front, so
 * the counter overlaps the foot of the mirror, and the plant and cat stand in front. Blur and
 * vignette come last because they act on finished paint. SalonBackdrop hands over the function
 * itself rather than a canvas.
 */
#include "salon/Picture.h"
#include "salon/icons/Icon.h"
#include "salon/scenery/Props.h"

namespace bake::salon {
namespace {

// The customer covers the middle, so the mirror behind the head is a calm middle tone against which any hair
// shows, and the details keep to the top and the sides. The room is drawn round x = 0.

constexpr double kCounter = 1290;
// Both heights count from the top of the canvas, since centring moves x alone.
constexpr double kFloor = 1660;

void Room(Canvas& c) {
    StripedWall(c, {kBackdropWidth, kFloor}, Color(0xF8BC94));
    c.Glow({600, 700}, 900, kLamplight.Alpha(0.4));
    Panelling(c, kBackdropWidth, 1200, kFloor - 1200, kTeal);
    const Shape cornice = Box(-30, -20, kBackdropWidth + 60, 76);
    c.Shadow(cornice, 14);
    c.Raised(cornice, kCream, 6, 0);
    c.Raised(Box(-30, 46, kBackdropWidth + 60, 18), kTeal, 3);
}

void Floor(Canvas& c) {
    // Turns tile coordinates into a floor seen in perspective. At y = 0 a tile is 130 wide on the
    // line kFloor; at y = 5 nearness is 1 / 0.575 = 1.74, which gives a width of 226 at height
    // 2044, past the bottom edge. The tile's y has to stay below 1 / 0.085, about 11.7.
    const auto receding = [](Point tile) {
        const double nearness = 1 / (1 - tile.y * 0.085);
        return Point{tile.x * 130 * nearness, kFloor + 520 * (nearness - 1)};
    };
    c.Fill(Box(-600, kFloor, 1200, kBackdropHeight - kFloor), kCream);
    // Every second tile is painted over the cream; row % 2 shifts the start by one, which makes
    // the chequers.
    for (int row = 0; row < 5; ++row)
        for (int column = row % 2 - 6; column < 5; column += 2)
            c.Fill(Box(column, row, 1, 1).Mapped(receding), kCoral.Lighter(0.3));
    c.Fill(Box(-600, kFloor, 1200, 200),
           Vertical(kFloor, kFloor + 200, {kShade.Alpha(0.35), kShade.Alpha(0)}));
    c.Raised(Box(-630, kFloor - 30, 1260, 34), kCream.Darker(0.08), 4, 0);
}

// Counts on the clip set by Mirror, as its cover and streaks run beyond the glass.
void Reflection(Canvas& c) {
    c.Cover(Vertical(300, 1250, {Color(0x62BEC2), Color(0x8AD3CC), Color(0x74C6C2)}));
    Shape panes;
    for (const double x : {-170, -50, 70})
        panes += Arch(x, 520, 100, 220) + Box(x, 760, 100, 220);
    c.Soft(panes, kCream.Alpha(0.22), 8);
    c.Glow({0, 780}, 440, kCream.Alpha(0.16));
    c.Soft(Line({10, 260}, {-380, 760}, 70) + Line({400, 760}, {20, 1250}, 70), kWhite.Alpha(0.22), 2);
    c.Soft(Line({100, 260}, {-380, 876}, 20), kWhite.Alpha(0.22), 2);
}

void Mirror(Canvas& c) {
    constexpr double kRadius = 290, kTop = 330, kHeight = 920, kFrame = 46;
    const Shape glass = Arch(-kRadius, kTop, 2 * kRadius, kHeight);
    c.Shadow(glass.Grown(kFrame), 18, 0.35);
    // Three nested outlines, grown by 46, 38 and 7, each covering the inside of the one before and
    // leaving a band of it.
    c.Raised(glass.Grown(kFrame), kGold, 5, 0.6);
    c.Raised(glass.Grown(kFrame - 8), kGold.Mix(kWood, 0.7), 3, 0);
    c.Raised(glass.Grown(7), kGold, 3, 0.6);
    {
        const auto clip = c.Clip(glass);
        Reflection(c);
        c.Recess(glass, 8, 0.25);
    }
    const auto bulb = [&](Point at) {
        c.Raised(Circle(at, 22), kGold, 3);
        Bulb(c, at, 16);
    };
    const double bulbLine = kRadius + kFrame / 2;
    // Nine bulbs over the arch. 22.5 is exact in binary, so the sum reaches 360 precisely. Their
    // spacing along the arc, 313 * 0.393 = 123, matches the 124 used down the sides.
    for (double angle = 180; angle <= 360; angle += 22.5)
        bulb(Point{0, kTop + kRadius} + Polar(bulbLine, angle));
    for (double y = kTop + kRadius + 124; y < kTop + kHeight - 40; y += 124)
        for (const int side : {-1, 1})
            bulb({side * bulbLine, y});
}

void FramedPrint(Canvas& c, Point centre, double degrees, Color mount, const std::function<void()>& draw) {
    const auto placed = c.Place(centre, 1, degrees);
    const Shape print = Box(-54, -66, 108, 132, 4);
    c.Shadow(print.Grown(12), 9);
    c.Raised(print.Grown(12), kWood, 3);
    c.Fill(print, mount);
    c.Recess(print, 3);
    // Must live until draw has returned, because draw paints about the origin set here.
    const auto small = c.Place({0, 0}, 0.44);
    draw();
}

// Things share their y with the shelf they stand on, so both have to be moved together.
void LeftWall(Canvas& c) {
    FramedPrint(c, {-440, 570}, -3, kMint, [&] { DrawScissors(c); });
    DrawBottle(c, {-540, 850}, 0.95, Bottle::Spray, kSky);
    DrawBottle(c, {-468, 850}, 0.9, Bottle::Flask, kViolet);
    DrawBottle(c, {-396, 850}, 0.95, Bottle::Pump, kCoral);
    Shelf(c, {-480, 850}, 256);
    Towels(c, {-426, 1080}, 1);
    DrawBottle(c, {-536, 1080}, 1, Bottle::Jar, kAqua);
    Shelf(c, {-480, 1080}, 256);
}

void RightWall(Canvas& c) {
    FramedPrint(c, {440, 570}, 3, kCream, [&] { c.Raised(Moustache(), kSlate, 8); });
    DrawBottle(c, {398, 850}, 0.95, Bottle::Pump, kAqua);
    DrawBottle(c, {466, 850}, 0.85, Bottle::Jar, kPink);
    DrawBottle(c, {400, 1080}, 0.95, Bottle::Flask, kCoral);
    DrawBottle(c, {472, 1080}, 0.95, Bottle::Spray, kViolet);
    Shelf(c, {480, 850}, 256);
    Shelf(c, {480, 1080}, 256);
    // Comes after both shelves, because the vines hang down across the upper board. The longer one
    // ends at 780 + 12 * 22 = 1044, above the lower board at 1080.
    FlowerPot(c, {550, 850}, 0.8, kCream);
    Foliage(c, {550, 764}, {36, 20});
    Vine(c, {570, 780}, 270);
    Vine(c, {524, 780}, 130);
}

void Counter(Canvas& c) {
    // Painted, because bare wood would merge with the skin and hair in front of it.
    const Shape cabinet = Box(-470, kCounter + 20, 940, 370, 14);
    c.Soft(Box(-480, kFloor + 40, 980, 50, 20), kShade.Alpha(0.4), 14);
    c.Raised(Path("M400 1670 L440 1670 L432 1736 L416 1736 Z").Mirrored(), kGold, 4, 0.6);
    c.Shadow(cabinet, 16);
    c.Raised(cabinet, kMint.Mix(kTeal, 0.4), 5, 0);
    // Gives columns at -446, -146 and 154, so the drawers reach from -442 to 442 and stay centred.
    for (double x = -446; x < 400; x += 300) {
        for (double y = kCounter + 60; y < kFloor - 40; y += 104) {
            const Shape drawer = Box(x + 4, y, 284, 92, 9);
            c.Shadow(drawer, 3);
            c.Raised(drawer, kMint, 3, 0);
            const Shape handle = Line({x + 116, y + 42}, {x + 176, y + 42}, 13);
            c.Shadow(handle, 4);
            c.Raised(handle, kGold, 3, 0.7);
        }
    }
    const Shape top = Box(-494, kCounter, 988, 38, 14);
    c.Shadow(top, 10, 0.35);
    c.Raised(top, kCream, 6);
}

void CombJar(Canvas& c, Point foot) {
    const auto placed = c.Place(foot);
    {
        // The inner block ends the comb's tilt and scale before the jar is painted over it,
        // slightly see-through.
        const auto leant = c.Place({8, -84}, 0.5, 10);
        DrawComb(c);
    }
    c.Raised(Box(-36, -84, 72, 84, 14), kSky.Alpha(0.85), 7, 0.6);
    c.Raised(Box(-39, -90, 78, 13, 6), kSteel, 3, 0.6);
}

Canvas Salon() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    Room(c);
    {
        const auto centred = c.Place({kBackdropWidth / 2, 0});
        Floor(c);
        Mirror(c);
        LeftWall(c);
        RightWall(c);
        // The two runs meet at x = 0; their outer ends lie 20 beyond the picture's edges.
        Bunting(c, {-620, 70}, {0, 70}, 80, 6);
        Bunting(c, {0, 70}, {620, 70}, 80, 6);
        PendantLamp(c, {-350, 350}, 0.85, kCoral);
        PendantLamp(c, {350, 350}, 0.85, kCoral);
        Counter(c);
        CombJar(c, {-410, kCounter});
        DrawBottle(c, {410, kCounter}, 1.05, Bottle::Jar, kCoral);
        PottedPlant(c, {-520, 1830}, 1.8, kGold);
        Cat(c, {450, 1880}, 1.35);
    }
    // A little out of focus, so that the sharp hair in front is what the eye finds.
    c.Defocus(2.6);
    c.Vignette(0.22);
    return c;
}

} // namespace

Picture SalonBackdrop() {
    return {"backdrops/Salon", Salon};
}

} // namespace bake::salon
