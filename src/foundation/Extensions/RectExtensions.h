#pragma once

#include "engine/Math.h"

#include <span>

namespace Assets::Scripts::Extensions {

enum class EdgeFlags { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

constexpr EdgeFlags operator|(EdgeFlags a, EdgeFlags b) {
    return static_cast<EdgeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EdgeFlags operator&(EdgeFlags a, EdgeFlags b) {
    return static_cast<EdgeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

enum class RectConstraintsAdjustment {
    NONE,
    ADJUSTED_TO_MEET_CONSTRAINTS,
    ADJUSTED_BUT_FAILED_TO_MEET_CONSTRAINTS
};

/// Arithmetic on plain rectangles. "Contains" leaves out the upper and right edges; "covers" takes them in.
namespace RectExtensions {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

Rect LerpTo(const Rect& r, const Rect& r2, float pct);
Rect LerpToUnclamped(const Rect& r, const Rect& r2, float pct);
float Area(const Rect& r);
/// From (x, y, width, height).
Rect ToRect(engine::Vec4 v);
/// Lower left, upper left, upper right, lower right.
void GetCorners(const Rect& r, std::span<Vec2, 4> corners);
/// The smallest rectangle around both.
Rect Encapsulate(const Rect& r, const Rect& r2);
/// `r` in fractions of `r2`; the unit rectangle, with a warning, when `r2` is collapsed.
Rect InViewportCoordinatesOf(const Rect& r, const Rect& r2);

/// NaN, with a warning, unless the height is positive.
float GetAspect(const Rect& r);
/// NaN and false, with no warning, unless the height is positive.
bool GetAspect(const Rect& r, float& aspect);

bool Contains(const Rect& r, const Rect& r2);
bool Covers(const Rect& r, const Rect& r2, float epsilon);
bool Covers(const Rect& r, Vec2 p, float epsilon);
bool Approximately(const Rect& r, const Rect& r2, float epsilon);

/// For these two an edge is a whole line: the point need not lie between its ends.
EdgeFlags GetEdges(const Rect& r, Vec2 p);
bool IsOnEdge(const Rect& r, Vec2 p, float epsilon);

/// Moves a point that `r` does not contain onto its border, and says whether it was such a point.
bool Clamp(const Rect& r, Vec3& p);
/// Rectangles that only touch do not intersect, and leave `intersection` all zero.
bool Intersects(const Rect& r, const Rect& r2, Rect& intersection);
/// Clips the segment to `r` in x and y; z is interpolated. A segment that misses comes back as it is.
bool IntersectsLine(const Rect& r, Vec3 p1, Vec3 p2, Vec3& p1WithinRect, Vec3& p2WithinRect);

/// The part of `r` inside `bounds`, grown to the least size where it can be. When `r` lies outside, a strip
/// of the least size along the nearest edge.
RectConstraintsAdjustment ClosestIntersectionThatMeetsConstraints(const Rect& r, const Rect& bounds,
                                                                  Rect& intersect, float minWidth,
                                                                  float minHeight);

} // namespace RectExtensions
} // namespace Assets::Scripts::Extensions
