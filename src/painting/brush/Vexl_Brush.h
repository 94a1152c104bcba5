#pragma once

#include "engine/Event.h"
#include "engine/graphics/Texture.h"
#include "painting/brush/Vexl_Matrix.h"
#include "painting/brush/Vexl_Rect.h"

namespace painting {

class Vexl_Point;
struct Stamp;

enum class Vexl_BlendMode {
    AlphaBlend,
    AlphaBlendRgb,
    AlphaErase,
    AdditiveBlend,
    SubtractiveBlend,
    NormalBlend,
    Replace
};

/// What one stamp does to the pixels under it. Stamps share process-wide state: one runs at a time.
class Vexl_Brush {
public:
    std::string Name = "Default";
    /// Not limited to 1: more hardens a soft shape.
    float Opacity = 3;
    /// In radians.
    float Angle = 0;
    /// Both in pixels.
    engine::Vec2 Offset;
    engine::Vec2 Size{10, 10};
    Vexl_BlendMode Blend = Vexl_BlendMode::AlphaBlend;
    /// Stretched over the stamp. Without one the stamp is a solid rectangle.
    engine::TexturePtr Shape;
    engine::Color Color = engine::Color::White();
    /// The tilt that `NormalBlend` adds.
    engine::Vec2 Direction;
    /// Tiled over the canvas, wherever the stamp lands.
    engine::TexturePtr Detail;
    /// One tile as a fraction of the canvas.
    engine::Vec2 DetailScale{0.5f, 0.5f};

    /// Raised around every stamp that has an area, even one that misses the texture. The point is null for a
    /// stamp placed by coordinates alone. A handler must not stamp.
    static inline engine::Event<engine::Texture&, Vexl_Rect, Vexl_Point*> OnPrePaint, OnPostPaint;

    void CopyTo(Vexl_Brush* other) const;
    static Vexl_Brush& TempInstance();
    /// A copy to alter for one stamp; the next call overwrites it.
    Vexl_Brush& GetTempClone() const;

    /// `matrix` takes the unit square to the texture's pixels. The texture is not applied.
    void Paint(engine::Texture& texture, const Vexl_Matrix& matrix, Vexl_Point* point = nullptr) const;

    /// The pixels that the current stamp may touch. False, with `rect` left alone, when it has no area.
    static bool CalculateRect(Vexl_Rect& rect);
    /// A pixel on the stamp's lower or left edge is inside, and one on the opposite edge is not.
    static bool IsInsideShape(const Vexl_Matrix& inverseMatrix, int x, int y, engine::Vec2& shapeCoord);
    static engine::Color SampleRepeat(const engine::Texture& texture, float u, float v);

    // The painters of the blend modes; see BlendPainters.h.
    struct AlphaBlend;
    struct AlphaBlendRGB;
    struct AlphaErase;
    struct AdditiveBlend;
    struct SubtractiveBlend;
    struct NormalBlend;
    struct Replace;

private:
    void RunPainter() const;

    static Stamp stamp;
};

} // namespace painting
