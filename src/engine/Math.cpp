#include "engine/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

PixelRect PixelRect::ClippedTo(const PixelRect& other) const {
    // In 64 bits, because callers pass blocks that reach as far as they like.
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const auto right = std::min(std::int64_t{x} + width, std::int64_t{other.x} + other.width);
    const auto top = std::min(std::int64_t{y} + height, std::int64_t{other.y} + other.height);
    if (right <= left || top <= bottom)
        return {};
    return {left, bottom, static_cast<int>(right - left), static_cast<int>(top - bottom)};
}

PixelRect PixelRect::JoinedWith(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat EulerRotation(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    Vec3 angles{std::asin(std::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]),
                std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, Y and Z turn about the same axis; Y takes all of it.
    if (std::abs(m[2][1]) > 0.99999f)
        angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    return glm::mod(glm::degrees(angles) + 360.f, 360.f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (forward == Vec3{0})
        return {};
    forward = glm::normalize(forward);
    if (glm::length(glm::cross(up, forward)) < 1e-6f)
        up = std::abs(forward.z) < 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    return glm::quatLookAtLH(forward, up);
}

} // namespace engine
