/*
 * Paints clouds, plants and a cat by stacking simple shapes from back to front. Place moves the
 * origin for as long as the object it returns lives, so that object is kept in a variable even
 * though nothing reads it. VeinedLeaf serves both the vine and the potted plant. Chance comes from
 * a generator seeded by position, so a plant looks the same on every run.
 */
#include "salon/draw/Random.h"
#include "salon/scenery/Props.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace bake::salon {
namespace {

constexpr Color kDeepLeaf{0x1F7A5C};
constexpr Color kYoungLeaf{0x9BD465};

/// Plants in different places grow differently.
Random SeededAt(Point place) {
    // The point {570, 780} gives the seed 570 * 31 + 780 = 18450. A double of -1 or less has no
    // defined conversion to unsigned, hence abs.
    return Random(static_cast<unsigned>(std::abs(place.x * 31 + place.y)));
}

void Blossom(Canvas& c, Point centre, double radius, Color color) {
    Shape petals;
    for (int angle = 0; angle < 360; angle += 72)
        petals += Circle(centre + Polar(radius * 0.6, angle + centre.x), radius * 0.48);
    c.Shadow(petals, 2);
    c.Fill(petals, color);
    c.Fill(Circle(centre, radius * 0.3), kGold);
}

} // namespace

void Cloud(Canvas& c, Point foot, double scale, Color color) {
    const auto placed = c.Place(foot, scale);
    const Shape puffs[] = {Circle({-8, -78}, 60), Circle({66, -56}, 44), Circle({-78, -54}, 42),
                           Box(-156, -50, 312, 50, 25) + Circle({-22, -38}, 36) + Circle({34, -34}, 32)};
    const Color underside = color.Mix(kSky.Mix(kViolet, 0.3), 0.24);
    // Raised before use, it ends the three gradients at -4, 6 and 16, so the front puffs keep
    // their plain colour further down.
    double shadeAt = -14;
    for (const Shape& puff : puffs)
        c.Fill(puff, Vertical(-90, shadeAt += 10, {color, color, underside}));
}

void VeinedLeaf(Canvas& c, Point stalk, double length, double degrees, Color color) {
    // The leaf is designed 100 long, so the scale is length / 100 and the veins thicken with it.
    const auto placed = c.Place(stalk, length / 100, degrees);
    c.Fill(Leaf(100, 52), Linear({-26, 0}, {26, 0}, {color.Lighter(0.14), color, color.Darker(0.2)}));
    // Mirrored keeps the drawn side and adds its reflection; the midrib lies on the axis and stays
    // out of it.
    const Shape veins = Path("M0 -4 L0 -84") + Path("M0 -20 L16 -36 M0 -40 L14 -55 M0 -58 L8 -69").Mirrored();
    c.Fill(veins.Stroked(1.6), color.Lighter(0.4).Alpha(0.7));
}

void Frond(Canvas& c, Point stalk, double length, double degrees, Color color) {
    constexpr int kPairs = 13;
    // Bends the stem 4 degrees further after each pair, towards the side it leans to: a frond that
    // starts at 22 degrees ends at 70.
    const double droop = degrees < 0 ? -4 : 4;
    Point at = stalk;
    for (int pair = 0; pair < kPairs; ++pair, degrees += droop) {
        const Point next = at + Polar(length / kPairs, degrees - 90);
        // The sine runs from 0.64 at the foot through 1 near pair 6 to 0.56 at the tip, so the
        // leaflets are longest around the middle.
        const double size = length * 0.3 * std::sin(0.7 + 2.0 * pair / kPairs);
        for (const int side : {-1, 1})
            c.Fill(Leaf(size, size * 0.19).Turned(degrees + side * (58 - pair * 3)).Moved(next),
                   color.Darker(0.08 + side * 0.08));
        c.Fill(Line(at, next, length * 0.012), color.Lighter(0.2));
        at = next;
    }
}

void Foliage(Canvas& c, Point centre, Point radius, int blossoms) {
    Random random = SeededAt(centre);
    const auto anywhere = [&] {
        // Drawn in its own statement, since C++ leaves the order of function arguments open and
        // the sequence must not vary. The square root below spreads the points evenly over the
        // disc instead of crowding its centre.
        const double angle = random(0, 360);
        return Polar(std::sqrt(random(0, 1)), angle);
    };
    const Shape mass = Ellipse(centre, radius.x, radius.y);
    c.Shadow(mass.Grown(10), 14);
    c.Fill(mass, kDeepLeaf.Darker(0.15));
    // A radius of 36 by 20 gets 720 / 14 = 51 leaves.
    const int leaves = static_cast<int>(radius.x * radius.y / 14);
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const Point at = anywhere();
        // Later leaves lie on top and are lighter, as are those towards the upper left, where both
        // coordinates are negative.
        const double light = 0.12 + 0.42 * leaf / leaves - 0.24 * at.y - 0.12 * at.x + random(0, 0.15);
        const double angle = glm::degrees(std::atan2(at.x, -at.y)) + random(-80, 80);
        c.Fill(Leaf(23, 15).Turned(angle).Moved(centre + at * radius * 0.92),
               kDeepLeaf.Mix(kYoungLeaf, light));
    }
    for (int blossom = 0; blossom < blossoms; ++blossom) {
        const Point at = Polar(std::sqrt((blossom + 0.5) / blossoms), blossom * 137.5);
        Blossom(c, centre + at * radius, random(10, 15), blossom % 3 ? kPink : kCream);
    }
}

void Vine(Canvas& c, Point top, double length) {
    Random random = SeededAt(top);
    const double phase = random(0, 6);
    Point at = top;
    for (int leaf = 0; leaf * 22 < length; ++leaf) {
        const Point next = top + Point{12 * std::sin(phase + leaf * 0.6), leaf * 22};
        const double size = 48 - 20 * leaf * 22 / length;
        // Beyond 90 degrees either way the leaves hang downwards, to the left and right in turn.
        const double angle = (leaf % 2 ? 130 : -130) + random(-18, 18);
        c.Shadow(Leaf(size, size * 0.52).Turned(angle).Moved(next), 7, 0.25);
        c.Fill(Line(at, next, 3), kDeepLeaf);
        VeinedLeaf(c, next, size, angle, kDeepLeaf.Mix(kYoungLeaf, random(0.2, 0.8)));
        at = next;
    }
}

void FlowerPot(Canvas& c, Point foot, double scale, Color color) {
    const auto placed = c.Place(foot, scale);
    c.Soft(Ellipse({10, -1}, 52, 8), kShade.Alpha(0.4), 4);
    c.Raised(Path("M-44 -72 L44 -72 L34 -10 Q32 0 22 0 L-22 0 Q-32 0 -34 -10 Z"), color, 8);
    c.Fill(Path("M-28 -30 L-17 -42 L-6 -30 L6 -42 L17 -30 L28 -42").Stroked(4), color.Lighter(0.6));
    c.Raised(Box(-50, -84, 100, 22, 8), color.Lighter(0.12), 4);
}

void PottedPlant(Canvas& c, Point foot, double scale, Color pot) {
    const auto placed = c.Place(foot, scale);
    c.Soft(Ellipse({14, -140}, 74, 66), kShade.Alpha(0.16), 14);
    double light = 0;
    for (const double angle : {-14, 16, -42, 44, 0, -70, 70, -26, 30}) {
        // As light grows, the stalks shorten from 72 to about 22, so the later, paler leaves sit
        // lower and in front.
        const Point stalk = Point{0, -74} + Polar(72 - light * 70, angle * 0.7 - 90);
        c.Fill(Line({0, -70}, stalk, 4), kDeepLeaf);
        VeinedLeaf(c, stalk, 88 - light * 16, angle, kDeepLeaf.Mix(kYoungLeaf, light));
        light += 0.09;
    }
    // Painted last, to hide the feet of the stalks behind the rim.
    FlowerPot(c, {0, 0}, 1, pot);
}

void Cat(Canvas& c, Point foot, double scale) {
    const auto placed = c.Place(foot, scale);
    const Color fur = kOrange.Lighter(0.15), stripe = kOrange.Darker(0.25);
    c.Soft(Ellipse({14, 0}, 72, 9), kShade.Alpha(0.4), 4);
    c.Raised(Path("M30 -12 C92 -8 84 -52 72 -72 Q64 -92 82 -102").Stroked(18), fur, 4, 0);
    c.Raised(Path("M-24 -104 L24 -104 C52 -60 62 0 30 0 L-30 0 C-62 0 -52 -60 -24 -104 Z"), fur, 9, 0);
    c.Fill(Ellipse({0, -58}, 19, 34), kCream);
    c.Fill(Path("M44 -50 L33 -46 M47 -34 L36 -31").Mirrored().Stroked(5), stripe);
    c.Raised(Ellipse({15, -7}, 14, 9).Mirrored(), kCream, 3, 0);
    c.Fill(Path("M-25 -91 Q0 -76 25 -91").Stroked(8), kTeal);
    c.Raised(Circle({0, -78}, 7), kGold, 2, 0.6);
    // From here on the origin is the middle of the head, tilted 8 degrees to the left.
    const auto head = c.Place({0, -122}, 1, -8);
    const Shape ears = Path("M14 -28 L38 -50 L41 -14 Z").Mirrored();
    c.Fill(ears.Grown(5), fur);
    c.Fill(ears.Mapped([](Point p) { return p * 0.96; }), kPink);
    c.Raised(Ellipse({0, 0}, 48, 38), fur, 7, 0);
    c.Fill(Ellipse({0, 17}, 20, 14), kCream);
    c.Fill(Path("M0 -34 L0 -21 M-12 -32 L-10 -23 M12 -32 L10 -23").Stroked(5), stripe);
    c.Fill(Path("M13 0 Q21 -10 29 0 M0 12 Q2 24 11 18").Mirrored().Stroked(3.2), kInk);
    c.Fill(Path("M30 12 L58 8 M30 18 L56 22").Mirrored().Stroked(1.8), kCream);
    c.Fill(Path("M-4 8 L4 8 L0 12 Z").Grown(2), kCoral);
}

} // namespace bake::salon
