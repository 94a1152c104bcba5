/*
 * Stamps a brush onto a texture. `Paint` fills one shared static stamp with the canvas, the matrix
 * and the brush's settings, and the painter chosen by the blend mode is then called without
 * arguments. `CalculateRect` reads the canvas size and the matrix from that same stamp, so it
 * gives a result only for the stamp that was filled last. A stamp begun from inside a hook would
 * overwrite the outer one before its painter had run.
 */
#include "painting/brush/Vexl_Brush.h"

#include "painting/brush/BlendPainters.h"
#include "painting/brush/Stamp.h"

#include <algorithm>
#include <cmath>

namespace painting {

using engine::Vec2;

namespace {

/// Clamps first, since a float may be far beyond what an int holds.
int ToPixelEdge(float edge, int size) {
    // On a canvas 512 wide, an edge at -3 becomes 0 and one at 700 becomes 512. A stamp wholly to
    // one side therefore gets two equal edges, and no pixels.
    return static_cast<int>(std::clamp(edge, 0.f, static_cast<float>(size)));
}

} // namespace

Stamp Vexl_Brush::stamp;

void Vexl_Brush::CopyTo(Vexl_Brush* other) const {
    if (other)
        *other = *this;
}

Vexl_Brush& Vexl_Brush::TempInstance() {
    static Vexl_Brush tempInstance;
    return tempInstance;
}

Vexl_Brush& Vexl_Brush::GetTempClone() const {
    CopyTo(&TempInstance());
    return TempInstance();
}

void Vexl_Brush::Paint(engine::Texture& texture, const Vexl_Matrix& matrix, Vexl_Point* point) const {
    stamp.canvas = &texture;
    stamp.canvasW = texture.Width();
    stamp.canvasH = texture.Height();
    stamp.matrix = matrix;
    // The matrix and the canvas size must be stored by now, since the rectangle is worked out from
    // them.
    if (!CalculateRect(stamp.rect))
        return;

    stamp.inverse = matrix.Inverse();
    stamp.opacity = Opacity;
    stamp.color = Color;
    stamp.direction = Direction;
    stamp.shape = Shape;
    stamp.detail = Detail;
    stamp.detailScale = DetailScale;

    OnPrePaint(texture, stamp.rect, point);
    RunPainter();
    OnPostPaint(texture, stamp.rect, point);

    // Held any longer, they would never count as unused assets.
    stamp.shape = nullptr;
    stamp.detail = nullptr;
}

void Vexl_Brush::RunPainter() const {
    // A value that matches no case paints nothing, though both events are still raised.
    switch (Blend) {
    case Vexl_BlendMode::AlphaBlend:
        return AlphaBlend::Paint();
    case Vexl_BlendMode::AlphaBlendRgb:
        return AlphaBlendRGB::Paint();
    case Vexl_BlendMode::AlphaErase:
        return AlphaErase::Paint();
    case Vexl_BlendMode::AdditiveBlend:
        return AdditiveBlend::Paint();
    case Vexl_BlendMode::SubtractiveBlend:
        return SubtractiveBlend::Paint();
    case Vexl_BlendMode::NormalBlend:
        return NormalBlend::Paint();
    case Vexl_BlendMode::Replace:
        return Replace::Paint();
    }
}

bool Vexl_Brush::CalculateRect(Vexl_Rect& rect) {
    Vec2 min = stamp.matrix.MultiplyPoint(0, 0);
    Vec2 max = min;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 pixel = stamp.matrix.MultiplyPoint(corner);
        // Tested at each corner, because comparisons with a NaN are false and it could drop out of
        // the minimum and maximum unnoticed.
        if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y))
            return false;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    if (min.x >= max.x || min.y >= max.y)
        return false;
    // Rounded outwards, so that partly covered pixels count: corners from 2.3 to 5.1 give 2 to 6,
    // which is pixels 2 to 5. The area was tested before the clamp, so a stamp that misses the
    // canvas still gives true, with an empty rectangle.
    rect.Set(ToPixelEdge(std::floor(min.x), stamp.canvasW), ToPixelEdge(std::ceil(max.x), stamp.canvasW),
             ToPixelEdge(std::floor(min.y), stamp.canvasH), ToPixelEdge(std::ceil(max.y), stamp.canvasH));
    return true;
}

bool Vexl_Brush::IsInsideShape(const Vexl_Matrix& inverseMatrix, int x, int y, Vec2& shapeCoord) {
    const Vexl_Matrix& m = inverseMatrix;
    shapeCoord = m.MultiplyPoint(static_cast<float>(x), static_cast<float>(y));
    // The slack is in pixels, and the row's absolute values turn it into shape units: an unturned
    // stamp 10 pixels wide has an inverse m00 of 0.1, so u moves by a tenth of the slack. Both
    // limits shift alike, so the tested span stays 1 wide. `shapeCoord` keeps the value without
    // the slack.
    const float u = shapeCoord.x + kEdgeSlack * (std::abs(m.m00) + std::abs(m.m01));
    const float v = shapeCoord.y + kEdgeSlack * (std::abs(m.m10) + std::abs(m.m11));
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

engine::Color Vexl_Brush::SampleRepeat(const engine::Texture& texture, float u, float v) {
    return texture.SampleBilinear({std::fmod(u, 1.f), std::fmod(v, 1.f)});
}

} // namespace painting
