#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <string_view>

namespace bake::cast {

using glm::clamp;
using glm::ivec2;
using glm::mix;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Red, green and blue as displayed, from 0 to 1.
using Colour = vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr vec3 kUp{0, 1, 0};
constexpr Colour kWhite{1, 1, 1};

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is larger.
inline float Ramp(float from, float to, float x) {
    const float t = clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// 1 at zero, and nearly nothing beyond twice the width.
inline float Bell(float x, float width) {
    return std::exp(-x * x / (width * width));
}

inline float Sign(float x) {
    return x < 0 ? -1.f : 1.f;
}

inline float Luma(Colour colour) {
    return dot(colour, vec3(0.3f, 0.59f, 0.11f));
}

/// Normalises, and is safe for a vector of no length.
inline vec3 Unit(vec3 v) {
    const float size = length(v);
    return size > 1e-6f ? v / size : kUp;
}

/// The direction of `v` within the plane that `normal` stands on.
inline vec3 Flatten(vec3 v, vec3 normal) {
    return Unit(v - normal * dot(v, normal));
}

/// Degrees round the vertical axis: 0 at the nose, 90 towards +x.
inline float Azimuth(vec3 p) {
    return glm::degrees(std::atan2(p.x, p.z));
}

/// Reads a polyline of rising x as a function, level beyond its ends.
inline float Lookup(std::span<const vec2> table, float x) {
    if (x <= table.front().x)
        return table.front().y;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (x < table[i].x)
            return mix(table[i - 1].y, table[i].y, (x - table[i - 1].x) / (table[i].x - table[i - 1].x));
    return table.back().y;
}

/// The `index`th of `count` directions spread evenly over the sphere, from the top down.
inline vec3 SpreadDirection(int index, int count) {
    const float y = 1 - 2 * (index + 0.5f) / count;
    const float angle = index * kTurn / (std::numbers::phi_v<float> + 1);
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::sin(angle), y, ring * std::cos(angle)};
}

template <typename Point>
struct Bezier {
    Point start, leave, arrive, end;

    Point operator()(float t) const {
        const float u = 1 - t;
        return start * (u * u * u) + leave * (3 * u * u * t) + arrive * (3 * u * t * t) + end * (t * t * t);
    }
};

/// The standard distributions differ between libraries; these depend on the character's name alone.
class Random {
public:
    explicit Random(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine.seed(seed);
    }

    float Between(float low, float high) { return mix(low, high, float(engine() >> 8) / (1 << 24)); }
    float Within(float reach) { return Between(-reach, reach); }
    bool Chance(float probability) { return Between(0, 1) < probability; }
    vec3 Jitter(float reach) { return vec3{Within(reach), Within(reach), Within(reach)}; }

private:
    std::mt19937 engine;
};

} // namespace bake::cast
