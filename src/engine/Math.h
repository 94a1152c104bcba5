#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// X points right, Y up and Z away from the viewer. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// (x, y) is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// The upper and right edges are outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Empty when the two do not overlap.
    Rect ClippedTo(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

/// A block of whole pixels; (x, y) is the lower-left one.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect ClippedTo(const PixelRect& other) const;
    PixelRect JoinedWith(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The nearest integer, halves going to the even one. Saturates, and NaN gives 0.
int RoundToInt(double value);

/// Degrees, applied about Z, then X, then Y.
Quat EulerRotation(Vec3 degrees);
/// The inverse of `EulerRotation`, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
/// The rotation that turns +Z to `forward`, keeping +Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

} // namespace engine
