#pragma once

#include "engine/physics/Intersections.h"
#include "painting/Vexl_CoordType.h"
#include "painting/tree/Vexl_Triangle.h"

namespace painting {

/// A point of a triangle that a tree search found.
class Vexl_Result : public Pooled<Vexl_Result> {
public:
    /// Of the corners A, B and C.
    engine::Vec3 Weights;
    const Vexl_Triangle* Triangle = nullptr;
    /// How far away the point is, as a fraction of the distance searched.
    float Distance01 = 0;

    engine::Vec3 Point() const {
        return engine::Interpolate(Weights, Triangle->PointA, Triangle->PointB, Triangle->PointC);
    }
    engine::Vec2 UV1() const {
        return engine::Interpolate(Weights, Triangle->Coord1A, Triangle->Coord1B, Triangle->Coord1C);
    }
    engine::Vec2 UV2() const {
        return engine::Interpolate(Weights, Triangle->Coord2A, Triangle->Coord2B, Triangle->Coord2C);
    }
    engine::Vec2 GetUV(Vexl_CoordType coord) const { return ChooseUV(coord, UV1(), UV2()); }
};

} // namespace painting
