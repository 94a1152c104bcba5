#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

struct Vertex {
    /// In the drawable's own space.
    Vec3 position;
    Vec2 uv;
    Color color = Color::White();
};

/// Where and how one drawable appears in the picture being drawn.
struct DrawContext {
    /// From the drawable's space to the target's pixels.
    Mat4 toPixels;
    /// The product of the canvas groups' alphas.
    float alpha = 1;
    Rect clip;

    /// How many pixels one of the drawable's units covers.
    float PixelsPerUnit() const;
    Vec2 ToPixels(Vec3 local) const;
    /// The upright box around a rectangle of the drawable's XY plane.
    Rect PixelBounds(const Rect& local) const;
    /// The point of the drawable's XY plane under a pixel; nothing when the plane is seen edge-on.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;

    /// Draws triangles in plain colours when `texture` is null.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) const;
    void Quad(const Texture* texture, const Rect& area, const Rect& uvArea, const Color& color) const;
};

/// Something that cameras see. There is no depth test: later in scene order is in front, and a root
/// canvas's `sortingOrder` moves its whole tree.
class Drawable : public Component {
public:
    virtual void Draw(const DrawContext& context) = 0;
};

} // namespace engine
