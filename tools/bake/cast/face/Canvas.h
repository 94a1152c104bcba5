#pragma once

#include "cast/base/Picture.h"

#include <functional>

namespace bake::cast {

using Curve = Bezier<vec2>;
using Outline = std::vector<vec2>;

/// The curves end to end, as points.
Outline Join(std::initializer_list<Curve> curves);
Curve Reversed(const Curve& curve);
Curve Shifted(const Curve& curve, vec2 offset);
Outline Oval(vec2 centre, vec2 radii);

/// A transparent sheet over the samples of one side, painted in the figure's units with y up.
class Canvas {
public:
    Canvas();

    /// Paints with the origin moved and the axes scaled; a negative scale mirrors.
    void Placed(vec2 origin, vec2 scale, const std::function<void()>& paint);
    void Clipped(const Outline& outline, const std::function<void()>& paint);

    void Fill(const Outline& outline, vec4 colour);
    /// Fills with a colour that changes between two heights.
    void Fade(const Outline& outline, float fromY, vec4 from, float toY, vec4 to);
    /// An oval of colour that dies away towards its edge.
    void Glow(vec2 centre, vec2 radii, vec4 colour);
    /// A brush line; `widths` are those at its start, middle and end.
    void Stroke(const Curve& curve, vec3 widths, vec4 colour);
    /// A line with no edge, pointed at both ends.
    void Smudge(const Curve& curve, float width, vec4 colour);

    /// The premultiplied colour of a sample.
    vec4 At(int x, int y) const { return ReadPixel(pixels, stride, x, y); }

private:
    void Trace(const Outline& outline);
    void FillWith(const Outline& outline, cairo_pattern_t* ownedPattern);

    CairoSurface surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
    const unsigned char* pixels;
    int stride;
};

} // namespace bake::cast
