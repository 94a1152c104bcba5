#pragma once

#include "engine/Math.h"
#include "painting/Pool.h"

namespace painting {

/// A triangle copied out of a mesh, in the mesh's space.
class Vexl_Triangle : public Pooled<Vexl_Triangle> {
public:
    engine::Vec3 PointA, PointB, PointC;
    engine::Vec2 Coord1A, Coord1B, Coord1C;
    /// Zero when the mesh has no second set.
    engine::Vec2 Coord2A, Coord2B, Coord2C;

    engine::Vec3 Edge1() const { return PointB - PointA; }
    engine::Vec3 Edge2() const { return PointC - PointA; }
    /// Not normalised.
    engine::Vec3 Normal() const { return glm::cross(Edge1(), Edge2()); }

    engine::Vec3 Min() const { return glm::min(PointA, glm::min(PointB, PointC)); }
    engine::Vec3 Max() const { return glm::max(PointA, glm::max(PointB, PointC)); }
    engine::Vec3 Mid() const { return (PointA + PointB + PointC) / 3.f; }
    float MidX() const { return Mid().x; }
    float MidY() const { return Mid().y; }
    float MidZ() const { return Mid().z; }
};

} // namespace painting
