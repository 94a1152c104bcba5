/*
 * Describes the closest point on a triangle, or its crossing with a segment, by barycentric
 * weights. The closest-point search first drops a perpendicular onto the triangle's plane, and
 * falls back to the three edges when the foot lies outside or the triangle has no area. The 2D
 * functions place a point along a segment or beside a line.
 */
#include "painting/Vexl_Helper.h"

#include "engine/physics/Intersections.h"
#include "painting/tree/Vexl_Triangle.h"

#include <optional>

namespace painting::Vexl_Helper {

using engine::Vec2;
using engine::Vec3;

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `Vec` is 2D or 3D.
template <class Vec>
float AlongSegment(Vec point, Vec start, Vec end) {
    const float lengthSqr = glm::dot(end - start, end - start);
    // A segment of no length has no direction to project on, so its middle is taken instead of
    // dividing by zero.
    return Zero(lengthSqr) ? 0.5f : engine::Clamp01(glm::dot(point - start, end - start) / lengthSqr);
}

float DistanceSqr(Vec3 point, const Vexl_Triangle& triangle, Vec3 weights) {
    const Vec3 gap = point - engine::Interpolate(weights, triangle.PointA, triangle.PointB, triangle.PointC);
    return glm::dot(gap, gap);
}

/// The weights of the foot of the perpendicular, when the triangle has an area and the foot lies within it.
std::optional<Vec3> FootWeights(Vec3 point, const Vexl_Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const Vec3 fromA = point - triangle.PointA;
    const float areaSqr = glm::dot(normal, normal);
    // `b` and `c` are weights times `areaSqr`, and the height above the plane drops out. With
    // edges (2,0,0) and (0,2,0), normal (0,0,4) and `fromA` (0.5,0.5,3), both are 4 of 16, so the
    // weights are 0.5, 0.25, 0.25.
    const float b = glm::dot(glm::cross(fromA, triangle.Edge2()), normal);
    const float c = glm::dot(glm::cross(triangle.Edge1(), fromA), normal);
    // Stated as a negation so that NaN also ends up as no foot.
    if (!(areaSqr > 0 && b >= 0 && c >= 0 && b + c <= areaSqr))
        return std::nullopt;
    return Vec3{areaSqr - b - c, b, c} / areaSqr;
}

} // namespace

bool IntersectBarycentric(Vec3 start, Vec3 end, const Vexl_Triangle& triangle, Vec3& weights,
                          float& distance01) {
    const auto crossing =
        engine::CrossTriangle(start, end - start, triangle.PointA, triangle.PointB, triangle.PointC);
    if (!crossing)
        return false;
    // Both outputs are written even when the crossing lies beyond the segment's ends and the
    // result is false.
    weights = crossing->weights;
    distance01 = crossing->t;
    return distance01 >= 0 && distance01 <= 1;
}

float ClosestBarycentric(Vec3 point, const Vexl_Triangle& triangle, Vec3& weights) {
    if (float distanceSqr = 0; ClosestBarycentric(point, triangle, weights, distanceSqr))
        return distanceSqr;

    // Beside an obtuse corner a point is outside two edges and either may be the nearer, so all are tried.
    const float ab = AlongSegment(point, triangle.PointA, triangle.PointB);
    const float bc = AlongSegment(point, triangle.PointB, triangle.PointC);
    // This edge starts at C, so `ca` is the weight of A.
    const float ca = AlongSegment(point, triangle.PointC, triangle.PointA);
    weights = {1 - ab, ab, 0};
    for (const Vec3& other : {Vec3{0, 1 - bc, bc}, Vec3{ca, 0, 1 - ca}})
        if (DistanceSqr(point, triangle, other) < DistanceSqr(point, triangle, weights))
            weights = other;
    return DistanceSqr(point, triangle, weights);
}

bool ClosestBarycentric(Vec3 point, const Vexl_Triangle& triangle, Vec3& weights, float& distanceSqr) {
    const auto foot = FootWeights(point, triangle);
    if (!foot)
        return false;
    weights = *foot;
    distanceSqr = DistanceSqr(point, triangle, weights);
    return true;
}

// Returns the fraction of the way from `start` to `end`, not a squared distance as in 3D.
float ClosestBarycentric(Vec2 point, Vec2 start, Vec2 end) {
    return AlongSegment(point, start, end);
}

// A point exactly on the line counts as both left and right.
bool PointLeftOfLine(Vec2 a, Vec2 b, Vec2 p) {
    return Cross(b - a, p - a) >= 0;
}

bool PointRightOfLine(Vec2 a, Vec2 b, Vec2 p) {
    return Cross(b - a, p - a) <= 0;
}

} // namespace painting::Vexl_Helper
