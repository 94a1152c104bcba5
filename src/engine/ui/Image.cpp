/*
 * Draws a sprite into a layout rectangle. `Place` settles which area is covered by which part of
 * the texture; `Draw` then emits either nine quads for a sliced sprite or two triangles.
 * `DrawFilled` cuts those triangles to a pie shape when the fill is partial, while slicing ignores
 * the fill.
 */
#include "engine/ui/Image.h"

#include "engine/ui/LayoutRect.h"

#include <array>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Polygon = std::vector<Vertex>;

/// The part of a convex polygon on the side of the line through `origin` that `normal` points to.
Polygon ClipToHalfPlane(const Polygon& polygon, Vec2 origin, Vec2 normal) {
    // Walks the edges, keeping each corner on the inner side and adding a point where an edge
    // crosses the line. The result may be empty.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(Vec2{from.position} - origin, normal);
        const float b = glm::dot(Vec2{to.position} - origin, normal);
        if (a >= 0)
            kept.push_back(from);
        if ((a < 0) != (b < 0)) {
            // The signs differ, so the divisor is not zero. With a = 3 and b = -1 the cut lies at
            // 0.75 of the edge.
            const float t = a / (a - b);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                            Mix(from.color, to.color, t)});
        }
    }
    return kept;
}

// The unit vector a quarter turn counterclockwise from the angle.
Vec2 LeftOf(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

Rect Around(Vec2 center, Vec2 size) {
    return Rect::Between(center - size / 2.f, center + size / 2.f);
}

} // namespace

Image::Placement Image::Place() const {
    Placement placement{GetRect().LocalRect(), {0, 0, 1, 1}};
    // Without a usable sprite the whole rectangle and the full 0 to 1 range stay in place.
    if (!sprite || sprite.texture->IsEmpty() || placement.area.IsEmpty())
        return placement;

    const Rect part = sprite.Area();
    const Vec2 textureSize{sprite.texture->Size()};
    placement.uv = Rect::Between(part.Min() / textureSize, part.Max() / textureSize);
    // A 50 by 50 sprite in a 200 by 100 area has a zoom of (4, 2). Contain takes 2 and draws 100
    // by 100 in the middle; Cover scales the texture part by (1, 0.5), showing its full width and
    // the middle half of its height.
    const Vec2 zoom = placement.area.Size() / part.Size();
    if (fit == ImageFit::Contain)
        placement.area = Around(placement.area.Center(), part.Size() * std::min(zoom.x, zoom.y));
    else if (fit == ImageFit::Cover)
        placement.uv = Around(placement.uv.Center(), placement.uv.Size() * zoom / std::max(zoom.x, zoom.y));
    return placement;
}

void Image::Draw(const DrawContext& context) {
    const Placement placement = Place();
    if (placement.area.IsEmpty() || Tint().a <= 0)
        return;
    if (fit == ImageFit::Sliced && sprite) {
        DrawSliced(context);
        return;
    }
    const auto corner = [&](float x, float y) {
        const Vec2 point = placement.area.Min() + Vec2{x, y} * placement.area.Size();
        return Vertex{{point, 0}, placement.UvAt(point), Tint()};
    };
    const std::array vertices{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    DrawFilled(context, vertices, std::array{0, 1, 2, 0, 2, 3});
}

void Image::DrawSliced(const DrawContext& context) const {
    const Placement placement = Place();
    // Borders of 30 and 30 in an area 40 wide are squeezed by 2/3 to 20 each, leaving no middle.
    const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
    // Borders that do not fit shrink together.
    const Vec2 squeeze = glm::min(Vec2{1}, placement.area.Size() / glm::max(low + high, Vec2{1}));
    const Vec2 texel = 1.f / glm::max(Vec2{sprite.texture->Size()}, Vec2{1});
    // Four cuts per axis bound three cells. Positions and texture coordinates share this, so the
    // cells match; only the border scale differs.
    const auto cuts = [&](const Rect& whole, Vec2 scale) {
        return std::array{whole.Min(), whole.Min() + low * scale, whole.Max() - high * scale, whole.Max()};
    };
    const auto cell = [](const std::array<Vec2, 4>& at, std::size_t column, std::size_t row) {
        return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
    };

    const auto positions = cuts(placement.area, squeeze), uvs = cuts(placement.uv, texel);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            context.Quad(sprite.texture.get(), cell(positions, column, row), cell(uvs, column, row), Tint());
}

void Image::DrawFilled(const DrawContext& context, std::span<const Vertex> vertices,
                       std::span<const int> indices) const {
    const float sweep = Clamp01(fillAmount) * 2 * kPi;
    // A full image needs no cutting, and its sweep of a whole turn is left to the plain triangles.
    if (fillAmount >= 1) {
        context.Triangles(sprite.texture.get(), vertices, indices);
        return;
    }

    const Vec2 center = GetRect().LocalRect().Center();
    // Value 0 points down, 1 right, 2 up and 3 left, as angles grow counterclockwise.
    const float origin = (static_cast<float>(fillOrigin) - 1) * kPi / 2;
    // The wedge always runs counterclockwise from `start`. A clockwise quarter from the top has
    // its origin at 90 degrees, so it starts at 0 and ends at 90.
    const float start = fillClockwise ? origin - sweep : origin;
    std::vector<Vertex> cutVertices;
    std::vector<int> cutIndices;
    // Each half of the sweep is a convex wedge: two half-planes.
    for (const float from : {start, start + sweep / 2}) {
        // With no sweep the two half-planes would meet in a line and leave only flat triangles.
        for (std::size_t i = 0; sweep > 0 && i + 2 < indices.size(); i += 3) {
            Polygon polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            polygon = ClipToHalfPlane(polygon, center, LeftOf(from));
            // The negated normal keeps what lies clockwise of the wedge's end.
            polygon = ClipToHalfPlane(polygon, center, -LeftOf(from + sweep / 2));
            const auto first = static_cast<int>(cutVertices.size());
            // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3), shifted by
            // `first`. Fewer than three corners give nothing.
            for (int corner = 2; corner < std::ssize(polygon); ++corner)
                cutIndices.insert(cutIndices.end(), {first, first + corner - 1, first + corner});
            cutVertices.insert(cutVertices.end(), polygon.begin(), polygon.end());
        }
    }
    context.Triangles(sprite.texture.get(), cutVertices, cutIndices);
}

} // namespace engine
