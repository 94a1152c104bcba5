/*
 * Turns a drawing function into a finished icon, and offers the outlined, bevelled pieces that
 * icons are made of. Painting is put off until the returned picture's function is called; it then
 * works at double size around a central origin, adds rims and a shadow, and shrinks the result.
 */
#include "salon/icons/Icon.h"

namespace bake::salon {
namespace {

constexpr int kSize = 256;
constexpr int kOversampling = 2;
constexpr double kOutline = 3;

} // namespace

Picture Icon(std::string name, std::function<void(Canvas&)> draw) {
    return {std::move(name), [draw = std::move(draw)] {
                Canvas canvas(kSize * kOversampling, kSize * kOversampling);
                {
                    // This must end before the rims, whose widths are in pixels.
                    const auto centred = canvas.Place(Point(canvas.Width() / 2), kOversampling * 0.97);
                    draw(canvas);
                }
                // Each call wraps all that is there: the white rim goes round the dark one, and
                // the shadow falls from both.
                canvas.AddRim(kInk, 2 * kOversampling);
                canvas.AddRim(kWhite, 4 * kOversampling);
                canvas.AddDropShadow(2.5 * kOversampling, 0.35);
                return canvas.Resized(kSize, kSize);
            }};
}

void Piece(Canvas& canvas, const Shape& shape, Color color, double bevel) {
    // Raised covers the middle, leaving a dark line three units wide.
    canvas.Fill(shape.Grown(kOutline), color.Darker(0.9).Mix(kInk, 0.6));
    canvas.Raised(shape, color, bevel, 0.62);
}

void PatternedPiece(Canvas& canvas, const Shape& shape, Color color, double bevel,
                    const std::function<void()>& pattern) {
    canvas.Fill(shape.Grown(kOutline), kInk);
    canvas.Fill(shape, color);
    {
        const auto clip = canvas.Clip(shape);
        pattern();
    }
    // Comes after the pattern so that its light and shade fall across it.
    canvas.Bevel(shape, color.Shaded().Alpha(0.85), bevel, 0.55);
}

void DrawStar(Canvas& c) {
    Piece(c, Star({0, 8}, 98, 52).Grown(12), kGold.Lighter(0.1), 13);
}

void DrawSmile(Canvas& c, Point centre, double scale) {
    const auto placed = c.Place(centre, scale);
    c.Soft(Ellipse({36, 12}, 11, 7).Mirrored(), kCoral.Alpha(0.7), 2);
    c.Fill(Ellipse({21, -6}, 7, 10).Mirrored(), kInk);
    // Not mirrored: both glints sit 2 left of their eye's middle, towards the light.
    c.Fill(Circle({19, -10}, 2.8) + Circle({-23, -10}, 2.8), kWhite);
    const Shape mouth = Path("M-14 12 Q0 16 14 12 C13 34 -13 34 -14 12 Z");
    c.Fill(mouth.Grown(1.5), kInk);
    // Only the top of the circle shows, cut off by the mouth's lower edge.
    const auto clip = c.Clip(mouth);
    c.Fill(Circle({0, 31}, 10), kCoral);
}

Shape Moustache() {
    return Path(
        "M0 -16 C14 -42 44 -34 60 -12 C72 4 94 4 92 -22 C116 -6 104 38 58 38 C32 38 10 28 0 12 "
        "C-10 28 -32 38 -58 38 C-104 38 -116 -6 -92 -22 C-94 4 -72 4 -60 -12 C-44 -34 -14 -42 0 -16 Z");
}

} // namespace bake::salon
