#pragma once

#include "painting/brush/Vexl_Brush.h"

// Each `Paint` paints the current stamp, and so is only for `Vexl_Brush::Paint` to call. Nothing here clamps:
// that happens when a pixel is stored.

namespace painting {

/// Lays paint over the pixel.
struct Vexl_Brush::AlphaBlend {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, const engine::Color& add) {
        if (add.a <= 0)
            return old;
        const float kept = old.a * (1 - add.a);
        const float alpha = add.a + kept;
        return {(add.r * add.a + old.r * kept) / alpha, (add.g * add.a + old.g * kept) / alpha,
                (add.b * add.a + old.b * kept) / alpha, alpha};
    }
};

/// Recolours what is there, and leaves its alpha alone.
struct Vexl_Brush::AlphaBlendRGB {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, const engine::Color& add) {
        return old.a <= 0 ? old : AlphaBlend::Blend(old, add).WithAlpha(old.a);
    }
};

/// Lowers the alpha, which is what cuts hair.
struct Vexl_Brush::AlphaErase {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, float sub) { return old.WithAlpha(old.a - sub); }
};

struct Vexl_Brush::AdditiveBlend {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, const engine::Color& add) {
        return {old.r + add.r, old.g + add.g, old.b + add.b, old.a + add.a};
    }
};

struct Vexl_Brush::SubtractiveBlend {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, const engine::Color& sub) {
        return {old.r - sub.r, old.g - sub.g, old.b - sub.b, old.a - sub.a};
    }
};

/// Tilts the normals of a normal map: by the brush's direction, or by the shape when that has colours.
struct Vexl_Brush::NormalBlend {
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static void Paint();
    static Vec3 ColorToNormalXY(const engine::Color& c) { return {2 * c.r - 1, 2 * c.g - 1, 0}; }
    /// `b` may be a 3D vector, whose z is ignored.
    static Vec3 CombineNormalsXY(Vec3 a, Vec2 b, float c = 1) { return {a.x + b.x * c, a.y + b.y * c, a.z}; }
    /// A normal that is tilted past the horizontal gets z = 0.
    static Vec3 ComputeZ(Vec3 a);
    /// X goes into alpha as well as red.
    static engine::Color NormalToColor(Vec3 n) {
        const Vec3 c = n * 0.5f + 0.5f;
        return {c.x, c.y, c.z, c.x};
    }
};

/// Moves all four channels towards the paint, as far as the shape's alpha says.
struct Vexl_Brush::Replace {
    static void Paint();
    static engine::Color Blend(const engine::Color& old, const engine::Color& add) {
        return AlphaBlend::Blend(old, add);
    }
};

} // namespace painting
