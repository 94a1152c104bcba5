/*
 * Draws a rounded rectangle with smooth edges as a mesh of nested contours. Each edge becomes a
 * run of insets with a coverage that goes into the vertices' alpha, so the fade comes from
 * blending between neighbouring contours. All contours have the same number of points in the same
 * order, which lets quads join them index by index. A solid shape is closed with a fan to a centre
 * point, and the mesh then goes through the radial fill that all images share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// One of the concentric outlines between which the shape is drawn.
struct Contour {
    /// How far inside the rectangle's edge it runs.
    float inset;
    // Scales the colour's alpha, from 0 outside the shape to 1 within it.
    float coverage;
};

/// Adds the contours of an edge at `inset` that fades over `width`, rising inwards or falling.
void AddEdge(std::vector<Contour>& contours, float inset, float width, int steps, bool rising) {
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float coverage = glm::smoothstep(0.f, 1.f, rising ? t : 1 - t);
        // The fade is centred on the edge: an inset of 0 and a width of 4 in one step give
        // contours at -2 and 2.
        const float at = inset + (t - 0.5f) * width;
        // Insets never decrease, so on a thin border the inner fade cannot cross back over the
        // outer one.
        contours.push_back({contours.empty() ? at : std::max(at, contours.back().inset), coverage});
    }
}

/// Enough that a corner strays from a true arc by about a tenth of a pixel.
int SegmentsPerCorner(float radiusInPixels) {
    // A radius of 25 pixels gives 5 * 1.8 = 9 segments.
    return std::clamp(RoundToInt(std::sqrt(radiusInPixels) * 1.8f), 1, 32);
}

} // namespace

void ProceduralImage::Draw(const DrawContext& context) {
    const Placement placement = Place();
    const Rect& area = placement.area;
    const float pixelsPerUnit = context.PixelsPerUnit();
    const Color from = Tint();
    const Color to = gradientTo.value_or(from);
    if (area.IsEmpty() || !(pixelsPerUnit > 0) || std::max(from.a, to.a) <= 0)
        return;

    const float halfSide = std::min(area.width, area.height) / 2;
    const float radius = std::clamp(cornerRadius, 0.f, halfSide);
    // At least one pixel wide, so that even a hard edge is smoothed: at 2 pixels per unit that is
    // 0.5 units.
    const float fade = std::max(softness, 1 / pixelsPerUnit);
    // A single step fades in a straight line; a wide fade needs more of them to show the curve.
    const int fadeSteps = softness * pixelsPerUnit > 3 ? 5 : 1;
    // A border that reaches the middle leaves no hole, and the shape is drawn solid.
    const bool hollow = borderWidth > 0 && borderWidth < halfSide;
    std::vector<Contour> contours;
    AddEdge(contours, 0, fade, fadeSteps, true);
    if (hollow)
        AddEdge(contours, borderWidth, fade, fadeSteps, false);

    // Chosen for the outermost contour, whose corners are the largest.
    const int segments = SegmentsPerCorner((radius + fade / 2) * pixelsPerUnit);
    const int perContour = 4 * (segments + 1);
    std::vector<Vertex> vertices;
    vertices.reserve(contours.size() * perContour + 1);
    const auto add = [&](Vec2 point, float coverage) {
        const Vec2 fraction = (point - area.Min()) / area.Size();
        const Color shade = Mix(from, to, Clamp01(horizontalGradient ? fraction.x : 1 - fraction.y));
        vertices.push_back({{point, 0}, placement.UvAt(point), shade.WithAlpha(shade.a * coverage)});
    };
    for (const Contour& contour : contours) {
        // Stopping at half the shorter side keeps `reach` from going negative and turning the
        // contour inside out.
        const float inset = std::min(contour.inset, halfSide);
        const float arc = std::max(radius - inset, 0.f);
        // The corner arcs share their centres. With an area of 100 by 40, a radius of 10 and an
        // inset of 4, the arc is 6 and its centre lies (40, 10) from the middle.
        const Vec2 reach = area.Size() / 2.f - inset - arc;
        int quarter = 0;
        // The corners run anticlockwise from the upper right, in step with the quarter turn that
        // `angle` starts from.
        for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            for (int i = 0; i <= segments; ++i) {
                const float angle = static_cast<float>(quarter * segments + i) /
                                    static_cast<float>(2 * segments) * std::numbers::pi_v<float>;
                add(area.Center() + side * reach + Vec2{std::cos(angle), std::sin(angle)} * arc,
                    contour.coverage);
            }
            ++quarter;
        }
    }

    std::vector<int> indices;
    const int innermost = static_cast<int>(vertices.size()) - perContour;
    for (int i = 0; i < perContour; ++i) {
        const int next = (i + 1) % perContour;
        for (int outer = 0; outer < innermost; outer += perContour) {
            const int inner = outer + perContour;
            indices.insert(indices.end(),
                           {outer + i, outer + next, inner + i, inner + i, outer + next, inner + next});
        }
        // The index one past the last contour belongs to the centre, which is added after the
        // loop. It has to be the next vertex added.
        if (!hollow)
            indices.insert(indices.end(), {innermost + i, innermost + next, innermost + perContour});
    }
    add(area.Center(), 1);
    DrawFilled(context, vertices, indices);
}

} // namespace engine
