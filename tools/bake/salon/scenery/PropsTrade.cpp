/*
 * Paints the bottles, shelf, towels, chair and pole of a hairdresser's. Each painter sets its
 * origin with Place, lays down shadows, then adds parts from back to front, so that later ones
 * cover the loose ends of earlier ones. DrawBottle takes its outlines from DesignOf and picks the
 * colours of cap and label itself.
 */
#include "salon/scenery/Props.h"

namespace bake::salon {
namespace {

struct BottleDesign {
    Shape body, cap;
    double labelY;
};

// Spray shares the return after the switch with any value outside the enum, so the function ends
// in a return on every path.
BottleDesign DesignOf(Bottle kind) {
    switch (kind) {
    case Bottle::Pump:
        return {Box(-27, -104, 54, 104, 15),
                Box(-12, -118, 24, 18, 3) + Box(-4, -134, 8, 20) + Box(-26, -142, 38, 11, 5), -50};
    case Bottle::Flask:
        return {Path("M-9 -98 L9 -98 L9 -76 C48 -62 44 0 20 0 L-20 0 C-44 0 -48 -62 -9 -76 Z"),
                Circle({0, -106}, 14), -34};
    case Bottle::Jar:
        return {Box(-33, -52, 66, 52, 12), Box(-35, -66, 70, 19, 6), -24};
    case Bottle::Spray:
        break;
    }
    return {Path("M-9 -112 L9 -112 C9 -84 28 -76 28 -12 Q28 0 16 0 L-16 0 Q-28 0 -28 -12 C-28 -76 -9 -84 -9 "
                 "-112 Z"),
            Path("M-34 -140 L8 -140 Q24 -136 22 -122 L11 -108 L-11 -108 L-13 -118 L-26 -100 L-24 -124 L-34 "
                 "-126 Z"),
            -36};
}

} // namespace

void DrawBottle(Canvas& c, Point foot, double scale, Bottle kind, Color color) {
    const auto placed = c.Place(foot, scale);
    const BottleDesign design = DesignOf(kind);
    // Body and cap are joined first, so their overlap is not shaded twice.
    c.Soft((design.body + design.cap).Moved({10, 2}), kShade.Alpha(0.22), 5);
    c.Raised(design.body, color, 7, 0.6);
    c.Raised(design.cap, kind == Bottle::Flask || kind == Bottle::Jar ? kGold : kCream, 3.5, 0.6);
    c.Fill(Box(-18, design.labelY - 15, 36, 30, 9), kCream);
    c.Fill(kind == Bottle::Pump ? Heart({0, design.labelY}, 10) : Star({0, design.labelY}, 12, 6), color);
}

// The board's top edge lies at the given point, so a bottle whose foot has the same y stands on
// it.
void Shelf(Canvas& c, Point middle, double width) {
    const auto placed = c.Place(middle);
    const Shape board = Box(-width / 2, 0, width, 20, 7);
    // At a width of 256 the right bracket starts at 128 - 52 = 76; Mirrored then adds the left
    // one.
    const Shape brackets =
        Path("M0 10 L16 10 L16 30 Q16 58 8 58 Q0 58 0 30 Z").Moved({width / 2 - 52, 0}).Mirrored();
    c.Shadow(board, 16, 0.35);
    c.Shadow(brackets, 5);
    c.Raised(brackets, kGold, 3, 0.5);
    c.Raised(board, kWood, 4);
}

void Towels(Canvas& c, Point foot, double scale) {
    const auto placed = c.Place(foot, scale);
    c.Soft(Box(-46, -84, 116, 84, 16), kShade.Alpha(0.22), 6);
    double y = 0;
    for (const Color color : {kPink, kCream, kGold}) {
        // Steps of 29 under rolls 30 high leave an overlap of 1 and no seam.
        y -= 29;
        c.Raised(Box(-58, y, 116, 30, 15), color, 6, 0);
        c.Fill(Line({-54, y + 16}, {34, y + 16}, 3), color.Darker(0.3));
    }
}

void SalonChair(Canvas& c, Point foot, double scale) {
    const auto placed = c.Place(foot, scale);
    c.Soft(Ellipse({6, 0}, 96, 14), kShade.Alpha(0.35), 6);
    c.Raised(Box(-11, -90, 22, 84) + Ellipse({0, -8}, 66, 13), kSteel, 5, 0.6);
    // The headrest and the back, painted next, hide both ends of this bar.
    c.Raised(Box(-6, -270, 12, 40), kSteel, 2);
    c.Raised(Box(-36, -290, 72, 34, 16), kCoral, 7);
    c.Raised(Box(-64, -246, 128, 150, 36), kCoral, 12);
    c.Fill(Circle({24, -206}, 4).Mirrored() + Circle({24, -164}, 4).Mirrored() + Circle({0, -185}, 4),
           kCoral.Darker(0.5));
    c.Raised(Path("M82 -140 L82 -104 Q82 -88 60 -88").Mirrored().Stroked(9), kSteel, 2);
    c.Raised(Box(-74, -116, 148, 42, 19), kCoral.Lighter(0.1), 8);
    c.Raised(Box(62, -156, 40, 22, 10).Mirrored(), kCream, 5);
}

void BarberPole(Canvas& c, Point centre, double scale) {
    const auto placed = c.Place(centre, scale);
    const Shape glass = Box(-30, -110, 60, 220, 4);
    const Shape caps = Ellipse({0, -122}, 32, 22) + Ellipse({0, 122}, 32, 22) + Circle({0, 150}, 10);
    c.Shadow(glass + caps, 16, 0.4);
    {
        // The stripes run past the glass on both sides; the block ends the clip before the bulb
        // and caps are painted.
        const auto clip = c.Clip(glass);
        c.Cover(kWhite);
        // In C++ -1 % 2 is -1, not 0, so the colours alternate below zero as well.
        for (int stripe = -3; stripe <= 3; ++stripe)
            c.Fill(Path("M-36 22 C-10 18 10 -18 36 -22").Stroked(20).Moved({0, stripe * 46}),
                   stripe % 2 ? kCoral : kSky.Darker(0.2));
        c.Cover(Linear(
            {-30, 0}, {30, 0},
            {kShade.Alpha(0.2), kWhite.Alpha(0.45), kWhite.Alpha(0), kShade.Alpha(0.1), kShade.Alpha(0.45)}));
    }
    // The bulb comes before the caps, since the upper cap covers its lowest part.
    Bulb(c, {0, -158}, 21);
    c.Raised(caps, kGold, 7, 0.7);
    c.Raised(Box(-38, -120, 76, 16, 7) + Box(-38, 104, 76, 16, 7), kGold.Lighter(0.2), 4, 0.7);
}

} // namespace bake::salon
