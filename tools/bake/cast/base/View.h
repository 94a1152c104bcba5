#pragma once

#include "cast/base/Math.h"

#include <array>

namespace bake::cast {

// The figure's own space: the origin is the middle of the skull, one unit is half the skull's width, y
// points up and z out of the face.

constexpr int kPictureSize = 1024;
constexpr float kPixelsPerUnit = 200;
constexpr vec2 kOriginPixel{512, 420};

/// Everything is drawn with two samples each way to a pixel.
constexpr int kSampleSize = 2 * kPictureSize;
constexpr float kSamplesPerUnit = 2 * kPixelsPerUnit;

/// The depth of a sample that shows nothing. Depth grows towards the viewer.
constexpr float kFar = -100;

enum class Side { Front, Right, Back, Left };
inline constexpr std::array kSides{Side::Front, Side::Right, Side::Back, Side::Left};

inline std::string_view Name(Side side) {
    constexpr std::array kNames{"front", "right", "back", "left"};
    return kNames[int(side)];
}

/// Turns a vector of the figure into the viewer's space. The right side looks to the right.
inline vec3 Turn(Side side, vec3 v) {
    switch (side) {
    case Side::Right:
        return {v.z, v.y, -v.x};
    case Side::Back:
        return {-v.x, v.y, -v.z};
    case Side::Left:
        return {-v.z, v.y, v.x};
    default:
        return v;
    }
}

/// The column and row of a point in samples, and its depth in units.
inline vec3 Project(Side side, vec3 point) {
    const vec3 v = Turn(side, point);
    return {2 * kOriginPixel.x + v.x * kSamplesPerUnit, 2 * kOriginPixel.y - v.y * kSamplesPerUnit, v.z};
}

/// Turns a direction into the lamps' space. They stay with the viewer while the chair turns, but change
/// places for the right side, so that both profiles look into the light.
inline vec3 TurnToLamps(Side side, vec3 v) {
    return Turn(side, v) * vec3(side == Side::Right ? -1 : 1, 1, 1);
}

inline const vec3 kKeyLight = normalize(vec3(-0.42f, 0.52f, 0.76f));
inline const vec3 kKeyHalfway = normalize(kKeyLight + vec3(0, 0, 1));
inline const vec3 kRimLight = normalize(vec3(0.88f, 0.3f, -0.36f));

} // namespace bake::cast
