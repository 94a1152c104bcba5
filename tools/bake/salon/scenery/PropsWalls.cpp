/*
 * Paints walls from the current origin over a given size, and the flags and lights that hang on
 * them. Bunting and StringLights both take their positions from Swag, so what hangs there meets
 * the cord. Bulb is shared by StringLights and PendantLamp. BrickWall passes one generator with a
 * fixed seed from brick to brick, which makes the wall repeatable.
 */
#include "salon/draw/Random.h"
#include "salon/scenery/Props.h"

#include <glm/glm.hpp>

namespace bake::salon {
namespace {

struct Swag {
    Point from, to;
    double sag;

    // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle. From {-620, 70} to {0, 70}
    // with a sag of 80, t = 0.5 gives {-310, 150}.
    Point At(double t) const { return glm::mix(from, to, t) + Point{0, 4 * sag * t * (1 - t)}; }
    double DegreesAt(double t) const {
        const Point along = At(t + 0.01) - At(t - 0.01);
        return glm::degrees(glm::atan(along.y, along.x));
    }
    // A quadratic curve passes halfway between its chord and its control point, so the control
    // point lies two sags down: one inside At(0.5), one added here. The cord then follows At
    // exactly.
    Shape Cord() const { return Shape().MoveTo(from).QuadTo(At(0.5) + Point{0, sag}, to).Stroked(4); }
};

void Brick(Canvas& c, Point corner, Point size, Color color, Random& random) {
    const Point wear{random(-1, 1), random(-1, 1)};
    const Shape brick = Box(corner.x, corner.y, size.x, size.y, size.y * random(0.1, 0.2)).Moved(wear);
    c.Fill(brick.Moved({1, size.y * 0.05}), color.Darker(0.6).Alpha(0.45));
    c.Raised(brick, color, size.y * 0.04, 0);
    for (int pore = 0; pore < 7; ++pore) {
        const Point at = corner + size * Point{random(0.1, 0.9), random(0.2, 0.8)};
        const double radius = size.y * random(0.015, 0.05);
        c.Fill(Ellipse(at, radius * 2, radius),
               (pore % 2 ? color.Lighter(0.4) : color.Darker(0.4)).Alpha(0.22));
    }
}

} // namespace

void BrickWall(Canvas& c, Point size, double brickWidth, Color brick, Color mortar) {
    // Odd rows start half a brick left of 0, and bricks overrun the right and bottom edges.
    const auto clip = c.Clip(Box(0, 0, size.x, size.y));
    c.Cover(mortar);
    Random random(3);
    // Both loops advance by this, so brickWidth has to be above zero.
    const Point pitch{brickWidth, brickWidth * 0.42};
    for (int row = 0; row * pitch.y < size.y; ++row) {
        for (double x = row % 2 * -pitch.x / 2; x < size.x; x += pitch.x) {
            const double tone = random(-0.13, 0.13);
            const Color color =
                tone < 0 ? brick.Darker(-tone) : brick.Mix(mortar.Mix(kOrange, 0.3), tone * 1.6);
            Brick(c, {x, row * pitch.y}, pitch - brickWidth * 0.055, color, random);
        }
    }
}

void StripedWall(Canvas& c, Point size, Color color) {
    c.Fill(Box(0, 0, size.x, size.y), color);
    constexpr int kStripes = 10;
    const double pitch = size.x / kStripes;
    // At a width of 1200 the pitch is 120; stripe 0 covers -30 to 30 and stripe 10 covers 1170 to
    // 1230, so half of each lies off the wall.
    for (int stripe = 0; stripe <= kStripes; ++stripe) {
        c.Fill(Box((stripe - 0.25) * pitch, 0, pitch / 2, size.y), color.Lighter(0.25));
        for (double y = stripe % 2 * pitch / 2; y < size.y; y += pitch)
            c.Fill(Sparkle({(stripe + 0.5) * pitch, y}, pitch * 0.1), color.Lighter(0.6));
    }
}

void Panelling(Canvas& c, double width, double top, double height, Color color) {
    constexpr int kPanels = 6;
    c.Fill(Box(0, top, width, height), Vertical(top, top + height, {color, color.Darker(0.2)}));
    for (int index = 0; index < kPanels; ++index) {
        const Shape panel = Box(index * width / kPanels + 22, top + 48, width / kPanels - 44, height - 90, 8);
        c.Fill(panel.Moved({1, 3}), color.Lighter(0.25));
        c.Fill(panel, color.Darker(0.12));
        c.Recess(panel, 5);
    }
    const Shape rail = Box(-30, top - 14, width + 60, 30);
    c.Shadow(rail, 8);
    c.Raised(rail, kCream, 5);
}

void Bunting(Canvas& c, Point from, Point to, double sag, int flags) {
    const Swag swag{from, to, sag};
    // A flag is drawn for a slot 100 wide, so 620 shared by 6 flags gives a scale of about 1.03.
    const double scale = glm::distance(from, to) / flags / 100;
    for (int index = 0; index < flags; ++index) {
        const double t = (index + 0.5) / flags;
        const auto placed = c.Place(swag.At(t), scale, swag.DegreesAt(t));
        const Shape flag = Path("M-40 2 L40 2 Q24 52 0 92 Q-24 52 -40 2 Z").Grown(2);
        c.Shadow(flag, 10, 0.2);
        c.Raised(flag, Festive(index), 3, 0);
        c.Fill(index % 2 ? Circle({0, 32}, 9) : Heart({0, 32}, 12), kCream.Alpha(0.85));
    }
    c.Fill(swag.Cord(), kCream);
}

void StringLights(Canvas& c, Point from, Point to, double sag, int bulbs) {
    const Swag swag{from, to, sag};
    c.Shadow(swag.Cord(), 9);
    c.Fill(swag.Cord(), kInk.Lighter(0.08));
    for (int index = 0; index < bulbs; ++index) {
        const Point at = swag.At((index + 0.5) / bulbs);
        // Bulbs hang straight whatever the slope of the cord. The socket ends at 19 and the bulb
        // starts at 31 - 15 = 16, so they overlap.
        c.Raised(Box(at.x - 8, at.y - 3, 16, 22, 4), kSlate, 2);
        Bulb(c, at + Point{0, 31}, 15);
    }
}

void Bulb(Canvas& c, Point centre, double radius) {
    c.Glow(centre, radius * 7, kGold.Lighter(0.3).Alpha(0.26));
    c.Glow(centre, radius * 2.6, kLamplight.Alpha(0.8));
    c.Fill(Circle(centre, radius), Radial(centre, radius, {kWhite, kWhite, kLamplight}));
}

void PendantLamp(Canvas& c, Point mouth, double scale, Color color) {
    const auto placed = c.Place(mouth, scale);
    const Shape shade = Path("M-88 0 C-88 -112 88 -112 88 0 Z");
    c.Shadow(shade, 22, 0.16);
    c.Soft(Path("M-76 0 L76 0 L170 330 L-170 330 Z"), kLamplight.Alpha(0.2), 26);
    // Undoes the scale and shift of Place: with the mouth at 350 and a scale of 0.85, 411.8 up in
    // local units is y = 0 for the caller.
    c.Fill(Line({0, -90}, {0, -mouth.y / scale}, 6), kSlate);
    c.Raised(Box(-17, -112, 34, 40, 9), kGold, 5, 0.6);
    // The shade painted next hides the bulb above the mouth.
    Bulb(c, {0, 6}, 27);
    c.Raised(shade, color, 13, 0.5);
    c.Raised(Box(-94, -7, 188, 13, 6), kGold, 3, 0.6);
}

} // namespace bake::salon
