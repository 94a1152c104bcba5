/*
 * Measures, compares and combines rectangles without keeping state between calls. The constraint
 * code works one axis at a time: it splits a rectangle into two `Extent`s, treats each alone and
 * joins them again. There `Intersects` runs first, and its answer decides between placing a strip
 * at the border and growing the common part. Some tests use the relative `IsAbout`, others a fixed
 * distance.
 */
#include "foundation/Extensions/RectExtensions.h"

#include "engine/Time.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Assets::Scripts::Extensions::RectExtensions {
namespace {

// How far a rectangle may stick out and still count as covered in `Intersects`, which then hands
// it back whole rather than clipped.
constexpr float kContainmentTolerance = 0.0001f;

// The tolerance grows with the larger value: 0.0001 at 100. The absolute floor lets 0 equal 0, as
// the comparison is strict; next to 0 the test is all but exact.
bool IsAbout(float a, float b) {
    constexpr float kRelative = 0.000001f;
    constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

engine::Vec4 ToVector(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

/// A rectangle along one axis.
struct Extent {
    float start;
    float length;

    float End() const { return start + length; }
};

Extent Across(const Rect& r) {
    return {r.x, r.width};
}

Extent Upright(const Rect& r) {
    return {r.y, r.height};
}

Rect FromExtents(Extent across, Extent upright) {
    return {across.start, upright.start, across.length, upright.length};
}

bool Overlap(Extent a, Extent b) {
    return a.start < b.End() && b.start < a.End();
}

// With bounds 0 to 100 and `least` 10, an extent starting at 120 becomes 90 to 100. One that
// overlaps on this axis stays as it is, since the rectangles may miss each other on the other axis
// only.
Extent BringInside(Extent extent, Extent bounds, float least) {
    if (extent.start >= bounds.End())
        return {bounds.End() - least, least};
    if (bounds.start >= extent.End())
        return {bounds.start, least};
    return extent;
}

/// An extent that touches neither bound grows only when it is nearer to the lower one.
Extent Grow(Extent extent, Extent bounds, float least) {
    const float end = extent.End();
    if (extent.length >= least)
        return extent;
    // Each length is `least` and a difference that is usually zero, so rounding cannot leave it just short.
    if (IsAbout(bounds.start, extent.start))
        return {extent.start, least + (bounds.start - extent.start)};
    if (IsAbout(bounds.End(), end))
        return {bounds.End() - least, least + (end - bounds.End())};
    // With bounds 0 to 100 and `least` 10, 50 to 54 is nearer to the upper bound and stays short,
    // which the caller reports as a failure.
    if (std::abs(bounds.End() - end) <= std::abs(extent.start - bounds.start))
        return extent;
    // The end stays fixed: 8 to 12 becomes 2 to 12. For 3 to 7 that would cross the lower bound,
    // so the whole bounds are taken.
    if (end - least >= bounds.start)
        return {end - least, least};
    return bounds;
}

/// How far along the way from `from` to `to`, as a fraction, the segment first touches `r`.
std::optional<float> EntryFraction(const Rect& r, Vec2 from, Vec2 to) {
    // Each axis gives two fractions at which the borders are crossed; the smaller is the entry,
    // whichever way the segment runs. The segment is inside from the latest entry to the earliest
    // exit: going from -5 to 15 against 0 to 10, from 0.25 to 0.75. Starting with 0 and 1 keeps
    // the answer on the segment.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float step = to[axis] - from[axis];
        const float toMin = r.Min()[axis] - from[axis];
        const float toMax = r.Max()[axis] - from[axis];
        if (step != 0) {
            enter = std::max(enter, std::min(toMin / step, toMax / step));
            leave = std::min(leave, std::max(toMin / step, toMax / step));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

Rect LerpTo(const Rect& r, const Rect& r2, float pct) {
    return LerpToUnclamped(r, r2, engine::Clamp01(pct));
}

// Outside 0 to 1 it extrapolates, and a size can turn negative: width 10 towards 4 at 2 gives -2.
Rect LerpToUnclamped(const Rect& r, const Rect& r2, float pct) {
    return ToRect(ToVector(r) + (ToVector(r2) - ToVector(r)) * pct);
}

float Area(const Rect& r) {
    return r.width * r.height;
}

Rect ToRect(engine::Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

void GetCorners(const Rect& r, std::span<Vec2, 4> corners) {
    corners[0] = r.Min();
    corners[1] = {r.x, r.Max().y};
    corners[2] = r.Max();
    corners[3] = {r.Max().x, r.y};
}

Rect Encapsulate(const Rect& r, const Rect& r2) {
    return Rect::Between(glm::min(r.Min(), r2.Min()), glm::max(r.Max(), r2.Max()));
}

Rect InViewportCoordinatesOf(const Rect& r, const Rect& r2) {
    if (r2.IsEmpty()) {
        platform::LogWarning("[{}]RectExtensions::InViewportCoordinatesOf r2 is collapsed: ({}, {}, {}, {})",
                             engine::Time::FrameCount(), r2.x, r2.y, r2.width, r2.height);
        return {0, 0, 1, 1};
    }
    return {(r.x - r2.x) / r2.width, (r.y - r2.y) / r2.height, r.width / r2.width, r.height / r2.height};
}

float GetAspect(const Rect& r) {
    float aspect = 0;
    if (!GetAspect(r, aspect))
        platform::LogWarning("[{}] RectExtensions::GetAspect height is not positive",
                             engine::Time::FrameCount());
    return aspect;
}

bool GetAspect(const Rect& r, float& aspect) {
    aspect = r.height > 0 ? r.width / r.height : std::numeric_limits<float>::quiet_NaN();
    return r.height > 0;
}

bool Contains(const Rect& r, const Rect& r2) {
    return r.Contains(r2.Min()) && r.Contains(r2.Max());
}

bool Covers(const Rect& r, const Rect& r2, float epsilon) {
    return glm::all(glm::greaterThanEqual(r2.Min(), r.Min() - epsilon)) &&
           glm::all(glm::lessThanEqual(r2.Max(), r.Max() + epsilon));
}

bool Covers(const Rect& r, Vec2 p, float epsilon) {
    return Covers(r, Rect{p.x, p.y, 0, 0}, epsilon);
}

// Sizes are compared, not far edges: with `x` and `width` each off by `epsilon`, the right edge
// may be off by twice that.
bool Approximately(const Rect& r, const Rect& r2, float epsilon) {
    return glm::all(glm::lessThanEqual(glm::abs(ToVector(r) - ToVector(r2)), engine::Vec4(epsilon)));
}

EdgeFlags GetEdges(const Rect& r, Vec2 p) {
    auto flagIf = [](float a, float b, EdgeFlags edge) { return IsAbout(a, b) ? edge : EdgeFlags::None; };
    return flagIf(p.x, r.x, EdgeFlags::Left) | flagIf(p.y, r.Max().y, EdgeFlags::Top) |
           flagIf(p.x, r.Max().x, EdgeFlags::Right) | flagIf(p.y, r.y, EdgeFlags::Bottom);
}

bool IsOnEdge(const Rect& r, Vec2 p, float epsilon) {
    const Vec2 distance = glm::min(glm::abs(p - r.Min()), glm::abs(p - r.Max()));
    return distance.x <= epsilon || distance.y <= epsilon;
}

bool Clamp(const Rect& r, Vec3& p) {
    // A point on the upper or right edge is not contained, so the result is true although clamping
    // leaves it where it was.
    if (r.Contains(Vec2(p)))
        return false;
    p = {glm::clamp(Vec2(p), r.Min(), r.Max()), p.z};
    return true;
}

bool Intersects(const Rect& r, const Rect& r2, Rect& intersection) {
    // Covering is tested before clipping, so that a covered rectangle comes back exact. The result
    // is written last, so `intersection` may be the same object as `r` or `r2`.
    std::optional<Rect> common;
    if (Covers(r, r2, kContainmentTolerance))
        common = r2;
    else if (Covers(r2, r, kContainmentTolerance))
        common = r;
    else if (Overlap(Across(r), Across(r2)) && Overlap(Upright(r), Upright(r2)))
        common = r.ClippedTo(r2);
    intersection = common.value_or(Rect{});
    return common.has_value();
}

bool IntersectsLine(const Rect& r, Vec3 p1, Vec3 p2, Vec3& p1WithinRect, Vec3& p2WithinRect) {
    // Run from both ends, because the first touch seen from `p2` is the last one seen from `p1`. A
    // miss uses fraction 0, which keeps the end.
    const std::optional<float> fromFirst = EntryFraction(r, Vec2(p1), Vec2(p2));
    const std::optional<float> fromSecond = EntryFraction(r, Vec2(p2), Vec2(p1));
    p1WithinRect = p1 + (p2 - p1) * fromFirst.value_or(0);
    p2WithinRect = p2 + (p1 - p2) * fromSecond.value_or(0);
    return fromFirst || fromSecond;
}

RectConstraintsAdjustment ClosestIntersectionThatMeetsConstraints(const Rect& r, const Rect& bounds,
                                                                  Rect& intersect, float minWidth,
                                                                  float minHeight) {
    using enum RectConstraintsAdjustment;
    Rect common;
    if (!Intersects(r, bounds, common)) {
        intersect = FromExtents(BringInside(Across(r), Across(bounds), minWidth),
                                BringInside(Upright(r), Upright(bounds), minHeight));
        return ADJUSTED_TO_MEET_CONSTRAINTS;
    }
    auto isLargeEnough = [&](const Rect& part) { return part.width >= minWidth && part.height >= minHeight; };
    intersect = FromExtents(Grow(Across(common), Across(bounds), minWidth),
                            Grow(Upright(common), Upright(bounds), minHeight));
    // Judged before growth: NONE means that the common part was already large enough, even if it
    // is smaller than `r`.
    if (isLargeEnough(common))
        return NONE;
    return isLargeEnough(intersect) ? ADJUSTED_TO_MEET_CONSTRAINTS : ADJUSTED_BUT_FAILED_TO_MEET_CONSTRAINTS;
}

} // namespace Assets::Scripts::Extensions::RectExtensions
