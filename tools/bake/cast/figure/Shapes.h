#pragma once

#include "cast/base/Math.h"

#include <functional>

namespace bake::cast {

/// A solid, as the approximate distance to its surface: negative inside.
using Field = std::function<float(vec3)>;

inline float Ellipsoid(vec3 p, vec3 centre, vec3 radii) {
    const vec3 scaled = (p - centre) / radii;
    const float size = length(scaled);
    return size < 1e-4f ? -radii.x : size * (size - 1) / length(scaled / radii);
}

/// A capsule whose radius changes from one end to the other.
inline float Limb(vec3 p, vec3 from, vec3 to, float fromRadius, float toRadius) {
    const vec3 axis = to - from;
    const float t = clamp(dot(p - from, axis) / dot(axis, axis), 0.f, 1.f);
    return distance(p, from + axis * t) - mix(fromRadius, toRadius, t);
}

/// The union of two solids, with a fillet of about the given width that leaves no line in the shading.
inline float Blend(float a, float b, float width) {
    const float h = std::max(width - std::abs(a - b), 0.f) / width;
    return std::min(a, b) - h * h * h * width / 6;
}

inline float Carve(float solid, float hollow, float width) {
    return -Blend(-solid, hollow, width);
}

template <typename Solid>
vec3 Normal(const Solid& solid, vec3 p) {
    constexpr float kReach = 0.004f;
    vec3 sum(0);
    for (const vec3 corner : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)})
        sum += corner * solid(p + corner * kReach);
    return Unit(sum * 100.f);
}

/// Where a ray from a point inside leaves the solid.
template <typename Solid>
vec3 Exit(const Solid& solid, vec3 inside, vec3 direction) {
    float low = 0;
    float high = 2.5f;
    for (int i = 0; i < 14; ++i) {
        const float middle = (low + high) / 2;
        (solid(inside + direction * middle) < 0 ? low : high) = middle;
    }
    return inside + direction * high;
}

} // namespace bake::cast
