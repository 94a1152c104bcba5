/*
 * Places brush rectangles, turns texture coordinates into pixels and eases values towards a
 * target. The number and vector forms of easing share one template, which adds a constant minimum
 * speed to an exponential approach.
 */
#include "painting/Vexl_Helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace painting::Vexl_Helper {

using engine::Vec2;
using engine::Vec3;

namespace {

float PixelFromCoord(float coord, int size) {
    if (!std::isfinite(coord))
        return std::numeric_limits<float>::quiet_NaN();
    // Coordinates repeat outside 0 to 1, so 1.25 on 256 pixels gives 64. Rounding can reach `size`
    // itself, as 0.999 does here, hence the cap at `size - 1`.
    const double wrapped = engine::Clamp01(coord - std::floor(coord));
    return static_cast<float>(std::max(0, std::min(engine::RoundToInt(wrapped * size), size - 1)));
}

/// `Value` is a number or a vector.
template <class Value>
Value DampenTowards(Value current, Value target, float dampening, float elapsed, float minStep) {
    const float distance = glm::distance(current, target);
    const float step = distance * DampenFactor(dampening, elapsed) + elapsed * minStep;
    // Landing on the target exactly prevents overshoot, and also covers a distance of zero before
    // the division.
    return distance <= step ? target : current + (target - current) * Divide(step, distance);
}

} // namespace

Vexl_Matrix CreateMatrix(Vec2 position, Vec2 size, float angle) {
    // Applied from right to left: the unit square is scaled, centred on the origin, turned about
    // that centre and then moved.
    return Vexl_Matrix::Translation(position.x, position.y) * Vexl_Matrix::Rotation(angle) *
           Vexl_Matrix::Translation(-size.x / 2, -size.y / 2) * Vexl_Matrix::Scaling(size.x, size.y);
}

Vec2 CalculatePixelFromCoord(Vec2 uv, Vec2 tiling, Vec2 offset, int width, int height) {
    const Vec2 coord = uv * tiling + offset;
    return {PixelFromCoord(coord.x, width), PixelFromCoord(coord.y, height)};
}

float DampenFactor(float dampening, float elapsed) {
    // Two steps of half the time leave the same remainder as one whole step, so easing does not
    // depend on the frame rate.
    return 1 - std::exp(-dampening * elapsed);
}

float Dampen(float current, float target, float dampening, float elapsed, float minStep) {
    return DampenTowards(current, target, dampening, elapsed, minStep);
}

Vec3 Dampen3(Vec3 current, Vec3 target, float dampening, float elapsed, float minStep) {
    return DampenTowards(current, target, dampening, elapsed, minStep);
}

} // namespace painting::Vexl_Helper
