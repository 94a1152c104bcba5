/*
 * Carries points between a drawable's own space and the target's pixels, and passes its triangles
 * to the current runtime's device. Quad goes through Triangles, and PixelBounds through ToPixels.
 */
#include "engine/graphics/Drawable.h"

#include "engine/Runtime.h"

namespace engine {

Vec2 DrawContext::ToPixels(Vec3 local) const {
    const Vec4 homogeneous = toPixels * Vec4{local, 1};
    return Vec2{homogeneous} / homogeneous.w;
}

Rect DrawContext::PixelBounds(const Rect& local) const {
    Vec2 min = ToPixels({local.Min(), 0}), max = min;
    // All four corners count, because a rotation can make any of them outermost.
    for (const Vec2& corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 pixel = ToPixels({local.Min() + corner * local.Size(), 0});
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::Between(min, max);
}

float DrawContext::PixelsPerUnit() const {
    // The length of one unit along local Y, at the depth of the drawable's origin.
    return glm::length(Vec2{toPixels[1]}) / std::abs(toPixels[3].w);
}

std::optional<Vec2> DrawContext::ToLocal(Vec2 pixel) const {
    const auto withoutDepth = [](const Vec4& column) { return Vec3{column.x, column.y, column.w}; };
    // Points of the plane have z 0, so the z column drops out; the depth row does not affect the
    // pixel. What remains is a 3x3 matrix that can be inverted unless the plane is edge-on.
    const glm::mat3 planeToPixels{withoutDepth(toPixels[0]), withoutDepth(toPixels[1]),
                                  withoutDepth(toPixels[3])};
    if (glm::determinant(planeToPixels) == 0)
        return std::nullopt;
    const Vec3 local = glm::inverse(planeToPixels) * Vec3{pixel, 1};
    // The inverse gives the point only up to a factor, which this division removes.
    return Vec2{local} / local.z;
}

void DrawContext::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) const {
    Runtime::Current().device.Draw(*this, texture, vertices, indices);
}

void DrawContext::Quad(const Texture* texture, const Rect& area, const Rect& uvArea,
                       const Color& color) const {
    const auto corner = [&](float x, float y) {
        return Vertex{
            {area.Min() + Vec2{x, y} * area.Size(), 0}, uvArea.Min() + Vec2{x, y} * uvArea.Size(), color};
    };
    const Vertex vertices[]{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    constexpr int kIndices[]{0, 1, 2, 0, 2, 3};
    Triangles(texture, vertices, kIndices);
}

} // namespace engine
