/*
 * Finds where a line meets a triangle or an axis-aligned box, as a multiple `t` of its direction.
 * Negative results are returned as well, so a caller that wants a ray must reject them.
 */
#include "engine/physics/Intersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<TriangleCrossing> CrossTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    const Vec3 edge1 = b - a;
    const Vec3 edge2 = c - a;
    const Vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // With so small a limit, just a zero determinant is turned away: the line is parallel to the
    // plane, or the triangle has no area.
    if (std::abs(determinant) < kEpsilon)
        return std::nullopt;

    const float inverse = 1 / determinant;
    const Vec3 s = origin - a;
    const Vec3 q = glm::cross(s, edge1);
    const float u = glm::dot(s, p) * inverse;
    const float v = glm::dot(direction, q) * inverse;
    // Written so that NaN fails.
    if (!(u >= -kEpsilon && u <= 1 && v >= -kEpsilon && u + v <= 1))
        return std::nullopt;
    return TriangleCrossing{{1 - u - v, u, v}, glm::dot(edge2, q) * inverse};
}

std::optional<BoxCrossing> CrossBox(Vec3 origin, Vec3 direction, Vec3 center, Vec3 halfSize) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    BoxCrossing crossing{-kInfinity, kInfinity};
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = center[axis] - origin[axis];
        // A line parallel to these two faces is either between them all along or misses the box;
        // dividing would give 0 / 0 on a face.
        if (direction[axis] == 0) {
            if (!(std::abs(toCenter) <= halfSize[axis]))
                return std::nullopt;
            continue;
        }
        const float low = (toCenter - halfSize[axis]) / direction[axis];
        const float high = (toCenter + halfSize[axis]) / direction[axis];
        // The line is inside the box from the last entry to the first exit. Spans of 4 to 6 and 7
        // to 9 give entry 7 and exit 6, which is a miss.
        if (std::min(low, high) > crossing.entry) {
            crossing.entry = std::min(low, high);
            crossing.entryAxis = axis;
        }
        crossing.exit = std::min(crossing.exit, std::max(low, high));
    }
    return crossing.entry <= crossing.exit ? std::optional{crossing} : std::nullopt;
}

} // namespace engine
