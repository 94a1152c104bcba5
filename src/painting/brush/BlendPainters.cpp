/*
 * Turns the current stamp into changed canvas pixels, with one `Paint` for each blend mode. The
 * general path walks the rows under the stamp, samples shape and detail at each pixel inside it,
 * and stores what the mode's formula makes of the old colour. Alpha blending and erasing first try
 * a quicker path for upright stamps.
 */
#include "painting/brush/BlendPainters.h"

#include "painting/Vexl_Helper.h"
#include "painting/brush/Stamp.h"
#include "painting/brush/UprightStamps.h"

#include <algorithm>
#include <cmath>

namespace painting {

using engine::Vec2;

namespace {

/// What the brush's textures hold at one pixel; white for one that it lacks.
struct Samples {
    engine::Color shape = engine::Color::White();
    engine::Color detail = engine::Color::White();
};

/// Replaces every pixel under the stamp by `combine(old, samples)`: any angle, format and texture.
template <class Combine>
void PaintPixels(const Stamp& stamp, Combine combine) {
    const engine::PixelRect area = stamp.Area();
    if (area.IsEmpty())
        return;
    // A larger scale stretches the detail: a scale of 2 on a canvas 512 wide steps 1/1024 a pixel,
    // so the canvas spans half of it.
    const Vec2 detailStep{Vexl_Helper::Reciprocal(stamp.detailScale.x * stamp.canvasW),
                          Vexl_Helper::Reciprocal(stamp.detailScale.y * stamp.canvasH)};
    static std::vector<engine::Color32> row;
    row.resize(area.width);

    for (int y = area.y; y < area.y + area.height; ++y) {
        // The whole row is written back below, so it must be read first: pixels outside the shape
        // are skipped and have to keep their old values.
        stamp.canvas->ReadRow(area.x, y, row);
        for (int x = area.x; x < area.x + area.width; ++x) {
            Vec2 shapeCoord;
            if (!Vexl_Brush::IsInsideShape(stamp.inverse, x, y, shapeCoord))
                continue;
            Samples samples;
            if (stamp.shape)
                samples.shape = stamp.shape->SampleBilinear(shapeCoord);
            if (stamp.detail)
                samples.detail = Vexl_Brush::SampleRepeat(*stamp.detail, x * detailStep.x, y * detailStep.y);
            engine::Color32& pixel = row[x - area.x];
            pixel = engine::ToColor32(combine(engine::ToColor(pixel), samples));
        }
        stamp.canvas->WriteRow(area.x, y, row);
    }
}

/// For the modes whose source is the brush's colour times its shape and detail.
template <class Painter>
void PaintColor(const Stamp& stamp) {
    PaintPixels(stamp, [color = stamp.BrushColor()](const engine::Color& old, const Samples& samples) {
        return Painter::Blend(old, color * samples.shape * samples.detail);
    });
}

} // namespace

void Vexl_Brush::AlphaBlend::Paint() {
    // A refusal comes before any pixel is touched, so the general path then paints the stamp just
    // once.
    if (!TryBlendUpright(stamp))
        PaintColor<AlphaBlend>(stamp);
}

void Vexl_Brush::AlphaBlendRGB::Paint() {
    PaintColor<AlphaBlendRGB>(stamp);
}

void Vexl_Brush::AlphaErase::Paint() {
    if (TryEraseUpright(stamp))
        return;
    PaintPixels(stamp, [](const engine::Color& old, const Samples& samples) {
        return Blend(old, stamp.opacity * samples.shape.a * samples.detail.a);
    });
}

void Vexl_Brush::AdditiveBlend::Paint() {
    PaintColor<AdditiveBlend>(stamp);
}

void Vexl_Brush::SubtractiveBlend::Paint() {
    PaintColor<SubtractiveBlend>(stamp);
}

void Vexl_Brush::Replace::Paint() {
    PaintPixels(stamp, [color = stamp.BrushColor()](const engine::Color& old, const Samples& samples) {
        // The clamp keeps an opacity above 1 from carrying the mix past the paint. Only the
        // shape's alpha counts here, not its colours.
        return engine::Mix(old, color * samples.detail, engine::Clamp01(stamp.opacity * samples.shape.a));
    });
}

engine::Vec3 Vexl_Brush::NormalBlend::ComputeZ(Vec3 a) {
    // A tilt of (0.6, 0) gives z = 0.8. For (1, 1) the sum is -1, and without the floor at 0 the
    // root would be NaN.
    return {a.x, a.y, std::sqrt(std::max(0.f, 1 - a.x * a.x - a.y * a.y))};
}

void Vexl_Brush::NormalBlend::Paint() {
    // An Alpha8 shape gives only coverage, so its alpha scales the brush's direction. A shape in
    // another format supplies the tilt itself, and its alpha is left out of the strength.
    const bool shapeHoldsNormals = stamp.shape && stamp.shape->Format() != engine::PixelFormat::Alpha8;
    PaintPixels(stamp, [shapeHoldsNormals](const engine::Color& old, const Samples& samples) {
        Vec3 tilt = shapeHoldsNormals ? ColorToNormalXY(samples.shape) : Vec3{stamp.direction, 0};
        // A missing detail samples as white, which would decode to a tilt of (1, 1), hence the
        // test.
        if (stamp.detail)
            tilt = CombineNormalsXY(tilt, ColorToNormalXY(samples.detail));
        const float strength = shapeHoldsNormals ? stamp.opacity : stamp.opacity * samples.shape.a;
        // With its z the normal is at least 1 long, so it can always be normalised.
        return NormalToColor(
            glm::normalize(ComputeZ(CombineNormalsXY(ColorToNormalXY(old), tilt, strength))));
    });
}

} // namespace painting
