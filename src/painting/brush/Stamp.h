#pragma once

#include "engine/graphics/Texture.h"
#include "painting/brush/Vexl_Matrix.h"
#include "painting/brush/Vexl_Rect.h"

namespace painting {

/// A stamp's edges are drawn back by this much of a pixel. They often run exactly through a row of pixels,
/// and rounding alone would then decide whether that row is painted.
inline constexpr float kEdgeSlack = 1.f / 1024;

/// The stamp being painted: what `Vexl_Brush::Paint` hands to the painters. The textures are only valid
/// during that call.
struct Stamp {
    engine::Texture* canvas = nullptr;
    int canvasW = 0;
    int canvasH = 0;
    Vexl_Rect rect;
    /// From the brush's unit square to pixels, and back.
    Vexl_Matrix matrix;
    Vexl_Matrix inverse;
    float opacity = 0;
    engine::Color color;
    engine::Vec2 direction;
    engine::TexturePtr shape;
    engine::TexturePtr detail;
    engine::Vec2 detailScale;

    /// `rect` within the canvas as it is now, since a hook may have resized it.
    engine::PixelRect Area() const {
        return engine::PixelRect{rect.XMin, rect.YMin, rect.Width(), rect.Height()}.ClippedTo(
            canvas->Bounds());
    }
    engine::Color BrushColor() const { return color.WithAlpha(color.a * opacity); }
};

} // namespace painting
