// One stamp of a soft round brush on a hair texture, a few pixels on from the one before, as in a stroke.

#include "painting/canvas/Vexl_Canvas.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace {

using engine::Vec2;

constexpr int kCanvasSide = 1024;
constexpr int kShapeSide = 64;
constexpr int kStampSide = 48;

// Pixel centres are mapped to the range -1 to 1 on both axes, so alpha is about 0.98 beside the
// middle and falls in a straight line to zero at the rim of the circle.
engine::TexturePtr SoftShape(engine::PixelFormat format) {
    auto shape = std::make_shared<engine::Texture>(kShapeSide, kShapeSide, format);
    for (int y = 0; y < kShapeSide; ++y)
        for (int x = 0; x < kShapeSide; ++x)
            shape->SetPixel(x, y, {1, 1, 1, 1 - glm::length((Vec2{x, y} + 0.5f) * (2.f / kShapeSide) - 1.f)});
    shape->Apply();
    return shape;
}

/// Sweeps the whole canvas, so that its pixels are not all in the nearest cache.
Vec2 StrokePosition(int step) {
    // A corner is at most 975, and 975 + 48 stays inside the 1024 pixels, so a stamp of kStampSide
    // never hangs over the edge.
    constexpr int kRoom = kCanvasSide - kStampSide;
    // Wrapping first keeps `along * 7` below seven million, far from overflow, however many
    // iterations run.
    const int along = step % (kRoom * kRoom);
    // The corner moves by (7, 3) a step and each axis wraps by itself: the centres start at (24,
    // 24) and (31, 27), and step 140 has its corner at (4, 420).
    return Vec2{along * 7 % kRoom, along * 3 % (kRoom - 1)} + kStampSide / 2.f;
}

void Stamp(benchmark::State& state, painting::Vexl_BlendMode mode, int side) {
    painting::Vexl_Canvas canvas;
    canvas.SetTexture(
        std::make_shared<engine::Texture>(kCanvasSide, kCanvasSide, engine::PixelFormat::ARGB32));
    canvas.Texture->Fill(engine::Color::Hex(0x553311));
    const painting::Vexl_Brush brush{
        .Opacity = 1, .Size = Vec2(side), .Blend = mode, .Shape = SoftShape(engine::PixelFormat::RGBA32)};
    int step = 0;
    // Paint is given the centre as a fraction of the canvas, hence the division.
    for (auto _ : state)
        canvas.Paint(brush, StrokePosition(step++) / float{kCanvasSide});
}

void EraseWithCairo(benchmark::State& state) {
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    const auto shape = SoftShape(engine::PixelFormat::Alpha8);
    // Cairo uses these pixels in place and does not copy them, so `shape` has to outlive `mask`;
    // being declared first, it is destroyed last. The last argument is the stride, one byte a
    // pixel.
    const Surface mask(cairo_image_surface_create_for_data(shape->EditPixels().data(), CAIRO_FORMAT_A8,
                                                           kShapeSide, kShapeSide, kShapeSide),
                       cairo_surface_destroy);
    const Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvasSide, kCanvasSide),
                         cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(canvas.get()),
                                                                     cairo_destroy);
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
        cairo_pattern_create_for_surface(mask.get()), cairo_pattern_destroy);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    // Fills the canvas with cairo's default source, opaque black, so that there is something to
    // erase. This has to come before the operator changes.
    cairo_paint(context.get());
    // DEST_OUT keeps the canvas times one minus the mask: where the mask is 0.25, three quarters
    // remain.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OUT);

    constexpr double kScale = double{kStampSide} / kShapeSide;
    int step = 0;
    for (auto _ : state) {
        // The matrix places the mask by its corner, while StrokePosition gives the centre.
        const Vec2 corner = StrokePosition(step++) - kStampSide / 2.f;
        // Scales by 48 / 64 = 0.75, then shifts. Setting the matrix replaces the one from the last
        // step, so placements do not add up.
        const cairo_matrix_t placement{kScale, 0, 0, kScale, corner.x, corner.y};
        cairo_set_matrix(context.get(), &placement);
        cairo_mask(context.get(), pattern.get());
    }
}

void Erase(benchmark::State& state) {
    Stamp(state, painting::Vexl_BlendMode::AlphaErase, kStampSide);
}

void Colour(benchmark::State& state) {
    Stamp(state, painting::Vexl_BlendMode::AlphaBlend, static_cast<int>(state.range(0)));
}

BENCHMARK(Erase)->Name("EraseStamp/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(EraseWithCairo)->Name("EraseStamp/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(Colour)->Name("ColourStamp")->Arg(kStampSide)->Arg(150)->Unit(benchmark::kMicrosecond);

} // namespace
