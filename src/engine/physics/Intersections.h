#pragma once

#include "engine/Math.h"

#include <optional>

// Lines against shapes. A line is `origin + direction * t`, and runs both ways.

namespace engine {

struct TriangleCrossing {
    /// Of the three corners; they add up to 1.
    Vec3 weights;
    float t = 0;
};

/// Both faces, the edges and the corners count. A line in the triangle's plane does not cross it.
std::optional<TriangleCrossing> CrossTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);

/// The value at a point of a triangle, from those at its corners.
template <class Value>
Value Interpolate(Vec3 weights, Value a, Value b, Value c) {
    return a * weights.x + b * weights.y + c * weights.z;
}

struct BoxCrossing {
    float entry = 0;
    float exit = 0;
    /// The axis to which the face entered is perpendicular.
    int entryAxis = 0;
};

/// The box is axis-aligned, and its faces belong to it.
std::optional<BoxCrossing> CrossBox(Vec3 origin, Vec3 direction, Vec3 center, Vec3 halfSize);

} // namespace engine
