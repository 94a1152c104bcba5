/*
 * Turns curves into outlines of points and paints them with cairo on a transparent surface. The
 * constructor sets the transform, so callers work in the figure's units. Strokes, smudges, fades
 * and glows all end as filled outlines in FillWith, which flushes so that At can read the pixels.
 * Placed and Clipped can nest, as each restores the state it found.
 */
#include "cast/face/Canvas.h"

#include "cast/base/View.h"

namespace bake::cast {
namespace {

constexpr int kSteps = 32;

void AddStop(cairo_pattern_t* pattern, float offset, vec4 colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

} // namespace

Outline Join(std::initializer_list<Curve> curves) {
    Outline outline;
    for (const Curve& curve : curves)
        for (int i = 0; i <= kSteps; ++i)
            outline.push_back(curve(float(i) / kSteps));
    // Each curve gives 33 points, so a shared end comes twice, which a fill does not show.
    return outline;
}

Curve Reversed(const Curve& curve) {
    return {curve.end, curve.arrive, curve.leave, curve.start};
}

Curve Shifted(const Curve& curve, vec2 offset) {
    return {curve.start + offset, curve.leave + offset, curve.arrive + offset, curve.end + offset};
}

Outline Oval(vec2 centre, vec2 radii) {
    Outline outline;
    for (int i = 0; i < 2 * kSteps; ++i)
        outline.push_back(centre + radii * vec2(std::cos(kPi * i / kSteps), std::sin(kPi * i / kSteps)));
    return outline;
}

Canvas::Canvas()
    : surface(MakeSurface(kSampleSize, kSampleSize)), context(cairo_create(surface.get()), cairo_destroy),
      pixels(cairo_image_surface_get_data(surface.get())),
      stride(cairo_image_surface_get_stride(surface.get())) {
    cairo_translate(context.get(), 2 * kOriginPixel.x, 2 * kOriginPixel.y);
    // The minus turns y up: the figure's (0, 1) lands on sample (1024, 440), as it does in
    // Project.
    cairo_scale(context.get(), kSamplesPerUnit, -kSamplesPerUnit);
}

void Canvas::Placed(vec2 origin, vec2 scale, const std::function<void()>& paint) {
    cairo_save(context.get());
    cairo_translate(context.get(), origin.x, origin.y);
    cairo_scale(context.get(), scale.x, scale.y);
    paint();
    cairo_restore(context.get());
}

void Canvas::Clipped(const Outline& outline, const std::function<void()>& paint) {
    cairo_save(context.get());
    Trace(outline);
    cairo_clip(context.get());
    paint();
    cairo_restore(context.get());
}

void Canvas::Trace(const Outline& outline) {
    for (const vec2 point : outline)
        cairo_line_to(context.get(), point.x, point.y);
    cairo_close_path(context.get());
}

void Canvas::FillWith(const Outline& outline, cairo_pattern_t* ownedPattern) {
    cairo_set_source(context.get(), ownedPattern);
    // The context holds its own reference, so the caller's can be given up at once.
    cairo_pattern_destroy(ownedPattern);
    Trace(outline);
    cairo_fill(context.get());
    cairo_surface_flush(surface.get());
}

void Canvas::Fill(const Outline& outline, vec4 colour) {
    FillWith(outline, cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a));
}

void Canvas::Fade(const Outline& outline, float fromY, vec4 from, float toY, vec4 to) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, fromY, 0, toY);
    AddStop(pattern, 0, from);
    AddStop(pattern, 1, to);
    FillWith(outline, pattern);
}

void Canvas::Glow(vec2 centre, vec2 radii, vec4 colour) {
    Placed(centre, radii, [&] {
        cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        // Nine stops follow Ramp's easing, with half the alpha at half the radius. The pattern is
        // a unit circle, which Placed stretches to the oval.
        for (int i = 0; i <= 8; ++i)
            AddStop(pattern, i / 8.f, {Colour(colour), colour.a * Ramp(1, 0, i / 8.f)});
        FillWith(Oval({0, 0}, {1, 1}), pattern);
    });
}

void Canvas::Stroke(const Curve& curve, vec3 widths, vec4 colour) {
    Outline outline(2 * (kSteps + 1));
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps;
        const vec2 along = normalize(curve(t + 0.01f) - curve(t - 0.01f));
        // The sine is 1 at the middle, so switching from the start width to the end width makes no
        // jump there.
        const float width = mix(t < 0.5f ? widths.x : widths.z, widths.y, std::sin(t * kPi));
        const vec2 across = vec2(-along.y, along.x) * (width / 2);
        outline[i] = curve(t) + across;
        // Filled from the back, so the points run out along one edge and return along the other.
        outline[outline.size() - 1 - i] = curve(t) - across;
    }
    Fill(outline, colour);
}

void Canvas::Smudge(const Curve& curve, float width, vec4 colour) {
    constexpr int kLayers = 7;
    // Where all seven layers overlap, an alpha of 0.6 builds up to 1 - (1 - 0.6 / 7)^7, about
    // 0.47. Halfway to the edge only four layers remain.
    for (int layer = 1; layer <= kLayers; ++layer)
        Stroke(curve, {0, width * layer / kLayers, 0}, {Colour(colour), colour.a / kLayers});
}

} // namespace bake::cast
