/*
 * Measures and places interface elements in local, world and screen units. The screen functions
 * pick a camera with CameraFor, then either project corners to the screen or cast screen points
 * back onto a plane through OnPlaneOf and ToLocal. SetScreenRect builds on both directions: it
 * measures, scales, measures again and moves. SetAnchorsWithCurrentScreenRect and
 * BecomeParentAndDriverOf use it to keep or take over a place on the screen.
 */
#include "foundation/Extensions/LayoutRectExtensions.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/Extensions/RectExtensions.h"
#include "foundation/Utility/ArrayPool.h"
#include "platform/log/Log.h"

#include <cmath>

namespace Assets::Scripts::Extensions::LayoutRectExtensions {
namespace {

using engine::Camera;
using engine::Vec3;

constexpr float kSameScreenRect = 0.0001f;
// Compared with a squared length, so a factor within about 0.00001 of 1 counts as no scaling.
constexpr float kSameScaleSquared = 9.9999994e-11f;
/// Anchors closer together than this count as one point.
constexpr float kLeastAnchorWidth = 0.01f;
constexpr float kLeastAnchorHeight = 0.1f;

/// Null when world positions are screen positions.
const Camera* CameraFor(const LayoutRect& rt, const Canvas* canvas) {
    if (!canvas)
        canvas = rt.Owner().GetInParents<Canvas>();
    // A canvas that is not an overlay but has no camera also gives null.
    return canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay ? canvas->camera.Get()
                                                                                  : nullptr;
}

std::optional<Vec3> OnPlaneOf(const engine::Transform& plane, Vec2 screenPoint, const Camera* camera) {
    const engine::Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : engine::Ray{{screenPoint, 0}};
    const Vec3 normal = plane.Forward();
    // The distance along the ray at which it meets the plane. A ray parallel to the plane divides
    // by zero, and the result that is not finite is refused below.
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // With a camera, a negative distance lies behind it. Without one the ray merely starts at the
    // screen point, and the plane may be on either side.
    if (!std::isfinite(distance) || (camera && distance < 0))
        return std::nullopt;
    return ray.PointAt(distance);
}

/// In the world when there is no `space`; the origin for a point that misses the plane.
Vec2 ToLocal(const engine::Transform* space, Vec2 screenPoint, const Camera* camera) {
    if (!space)
        return camera ? Vec2(camera->ScreenPointToRay(screenPoint).origin) : screenPoint;
    const std::optional<Vec3> world = OnPlaneOf(*space, screenPoint, camera);
    return world ? Vec2(space->InverseTransformPoint(*world)) : Vec2(0);
}

/// An array of the pool, given back when this goes.
class Borrowed {
public:
    explicit Borrowed(std::size_t size) : handle(Utility::ArrayPool<Vec3>::Get(size)) {}
    // A copy would give the same array back twice.
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() { handle.Dispose(); }

    Vec3& operator[](std::size_t i) { return handle.array->at(i); }

private:
    Utility::ArrayPoolArray<Vec3> handle;
};

/// Lower left, upper left, upper right, lower right.
void GetWorldCorners(const LayoutRect& rt, Borrowed& corners) {
    const std::array<Vec3, 4> world = rt.WorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i)
        corners[i] = world[i];
}

} // namespace

void SetLeft(LayoutRect& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void SetRight(LayoutRect& rt, float right) {
    // Offsets grow to the right and upwards, so an inset from the right or top edge is negative:
    // 10 is stored as -10.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void SetTop(LayoutRect& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void SetBottom(LayoutRect& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

Vec2 GetSize(const LayoutRect& rt) {
    return rt.Size();
}

float GetWidth(const LayoutRect& rt) {
    return rt.Size().x;
}

float GetHeight(const LayoutRect& rt) {
    return rt.Size().y;
}

void SetSize(LayoutRect& rt, float width, float height) {
    rt.SetSize({width, height});
}

void SetSize(LayoutRect& rt, Vec2 size) {
    rt.SetSize(size);
}

void SetSize(LayoutRect& rt, const LayoutRect& other) {
    rt.SetSize(other.Size());
}

void SetWidth(LayoutRect& rt, float width) {
    rt.SetSize({width, GetHeight(rt)});
}

void SetHeight(LayoutRect& rt, float height) {
    rt.SetSize({GetWidth(rt), height});
}

void ScaleBy(LayoutRect& rt, Vec2 factor, bool adjustAnchoredPosition) {
    rt.SetSize(rt.Size() * factor);
    // Scaling the position too keeps the layout in proportion: a size of 100 by 50 at (10, 20),
    // doubled, becomes 200 by 100 at (20, 40).
    if (adjustAnchoredPosition)
        rt.anchoredPosition *= factor;
}

void ScaleBy(LayoutRect& rt, float factor, bool adjustAnchoredPosition) {
    ScaleBy(rt, Vec2(factor), adjustAnchoredPosition);
}

float ScaleFactorToWorldHeight(const LayoutRect& rt, float targetWorldHeight) {
    // The fourth component is 0, so that only rotation and scale apply, not position. At a world
    // scale of 2, a target of 200 is 100 local units, and an element 50 high needs a factor of 2.
    // The height must not be zero.
    return glm::length(Vec3(rt.WorldToLocal() * engine::Vec4(0, targetWorldHeight, 0, 0))) / GetHeight(rt);
}

float ScaleFactorToScreenHeight(const LayoutRect& rt, float targetScreenHeight) {
    return targetScreenHeight / GetScreenRect(rt).height;
}

void ScaleToWorldHeight(LayoutRect& rt, float height) {
    // The one factor applies to both axes, so the element keeps its proportions.
    ScaleBy(rt, ScaleFactorToWorldHeight(rt, height), true);
}

void ScaleToScreenHeight(LayoutRect& rt, float height) {
    ScaleBy(rt, ScaleFactorToScreenHeight(rt, height), true);
}

bool ScreenPointToWorldPoint(const LayoutRect& rt, Vec2 screenPoint, Vec3& worldPoint, const Canvas* canvas) {
    const std::optional<Vec3> hit = OnPlaneOf(rt, screenPoint, CameraFor(rt, canvas));
    // On a miss the point is set to the origin, so callers must look at the result to tell the two
    // apart.
    worldPoint = hit.value_or(Vec3(0));
    return hit.has_value();
}

bool ContainsScreenPoint(const LayoutRect& rt, Vec2 screenPoint) {
    const std::optional<Vec3> hit = OnPlaneOf(rt, screenPoint, nullptr);
    // Tested in the element's own space, so that its rotation and scale are accounted for.
    return hit && rt.LocalRect().Contains(Vec2(rt.InverseTransformPoint(*hit)));
}

Rect GetWorldRect(const LayoutRect& rt) {
    Borrowed corners(4);
    GetWorldCorners(rt, corners);
    // Only two opposite corners are used, so for a rotated element this is the rectangle on that
    // diagonal and not its bounds.
    return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
}

Rect GetScreenRect(const LayoutRect& rt, const Canvas* canvas) {
    const Camera* camera = CameraFor(rt, canvas);
    auto toScreen = [&](Vec3 world) { return camera ? camera->WorldToScreenPoint(world) : world; };
    Borrowed corners(4);
    Borrowed onScreen(2);
    GetWorldCorners(rt, corners);
    onScreen[0] = toScreen(corners[0]);
    onScreen[1] = toScreen(corners[2]);
    return Rect::Between(Vec2(onScreen[0]), Vec2(onScreen[1]));
}

float GetScreenAspect(const LayoutRect& rt, const Canvas* canvas) {
    // The warning does not stop the call; whatever GetAspect leaves here is returned.
    float aspect = 0;
    if (!RectExtensions::GetAspect(GetScreenRect(rt, canvas), aspect))
        platform::LogWarning("[{}] LayoutRectExtensions::GetScreenAspect height is not a positive number",
                             engine::Time::FrameCount());
    return aspect;
}

void SetScreenRect(LayoutRect& rt, const Rect& target, const Canvas* canvas) {
    if (target.IsEmpty())
        return;
    // Scaling needs some size to start from.
    if (GetScreenRect(rt, canvas).IsEmpty())
        rt.sizeDelta = {1, 1};
    const Rect current = GetScreenRect(rt, canvas);
    // Still empty means that the size cannot be scaled to the target, and going on would divide by
    // zero.
    if (current.IsEmpty() || RectExtensions::Approximately(current, target, kSameScreenRect))
        return;

    const Vec2 factor = target.Size() / current.Size();
    // The position is left alone, as the move below sets it. A target of 200 by 100 over a current
    // 100 by 100 gives the factor (2, 1).
    if (glm::dot(factor - 1.f, factor - 1.f) >= kSameScaleSquared)
        ScaleBy(rt, factor, false);

    const Camera* camera = CameraFor(rt, canvas);
    // Measured again, because scaling about a pivot that is off centre moves the centre. Only the
    // difference of the two points is added: centres at 120 and 100 in the parent's space move the
    // element by 20.
    rt.anchoredPosition += ToLocal(rt.Parent(), target.Center(), camera) -
                           ToLocal(rt.Parent(), GetScreenRect(rt, canvas).Center(), camera);
}

void SetAnchorsWithCurrentScreenRect(LayoutRect& rt, Vec2 anchorMin, Vec2 anchorMax) {
    // Taken before the anchors change, since they move and resize the element.
    const Rect onScreen = GetScreenRect(rt);
    const Vec2 span = anchorMax - anchorMin;
    // With anchors this close, the size comes almost wholly from `sizeDelta`, so it gets a small
    // positive value that SetScreenRect can scale up.
    if (span.x < kLeastAnchorWidth || span.y < kLeastAnchorHeight)
        rt.sizeDelta = {1, 1};
    rt.anchorMax = anchorMax;
    rt.anchorMin = anchorMin;
    SetScreenRect(rt, onScreen);
}

void BecomeParentAndDriverOf(LayoutRect& thisRt, LayoutRect& target) {
    // Done before the adoption, so that filling this element leaves the target over the area it
    // had.
    SetScreenRect(thisRt, GetScreenRect(target));
    const Vec3 position = target.Position();
    target.Owner().SetParent(&thisRt.Owner());
    target.SetPosition(position);
    target.Fill();
}

Rect TransformRect(const LayoutRect& rt, const Rect& r) {
    return Rect::Between(Vec2(rt.TransformPoint({r.Min(), 0})), Vec2(rt.TransformPoint({r.Max(), 0})));
}

Rect TransformScreenRect(const LayoutRect& rt, const Rect& screenRect, const Canvas* canvas) {
    const Camera* camera = CameraFor(rt, canvas);
    return TransformRect(
        rt, Rect::Between(ToLocal(&rt, screenRect.Min(), camera), ToLocal(&rt, screenRect.Max(), camera)));
}

Rect InverseTransformRect(const LayoutRect& rt, const LayoutRect& rt2) {
    const Rect other = rt2.LocalRect();
    const Vec3 corner = rt.InverseTransformPoint(rt2.TransformPoint({other.Min(), 0}));
    return {corner.x, corner.y, other.width, other.height};
}

LayoutRect& FillSpaceOf(LayoutRect& rt, const LayoutRect& rt2) {
    const Rect space = InverseTransformRect(rt, rt2);
    rt.SetSize(space.Size());
    // Read after the resize, because the lower-left corner depends on the size and the pivot. With
    // a centred pivot and a width of 100 it is at -50, so a space starting at -80 moves the
    // element by -30.
    rt.anchoredPosition += space.Min() - rt.LocalRect().Min();
    return rt;
}

LayoutRect& FillParentSpace(LayoutRect& rt) {
    const engine::SceneObject* parent = rt.Owner().Parent();
    if (!parent)
        throw std::logic_error(rt.Owner().name + " has no parent to fill");
    return FillSpaceOf(rt, parent->GetRect());
}

void SetInsetAndSizeFromParentEdgeInterior(LayoutRect& rt, Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromFarSide = edge == Edge::Top || edge == Edge::Right;
    const float extent = rt.Size()[axis];
    const float keptInset = glm::clamp(inset, 0.f, extent);
    // The part cut from the inset comes off the size. With an extent of 100, an inset of -10 and a
    // size of 50 become 0 and 40.
    const float keptSize = glm::clamp(size - std::abs(inset - keptInset), 0.f, extent);

    // Both anchors meet on the edge, so `sizeDelta` is the size itself along this axis. The other
    // axis is not touched.
    rt.anchorMin[axis] = rt.anchorMax[axis] = fromFarSide ? 1 : 0;
    rt.sizeDelta[axis] = keptSize;
    const float lowerEdge = fromFarSide ? -keptInset - keptSize : keptInset;
    // The anchored position is that of the pivot. For the right edge, inset 0 and size 40 put the
    // lower edge at -40, and a centred pivot at -20.
    rt.anchoredPosition[axis] = lowerEdge + keptSize * rt.pivot[axis];
}

} // namespace Assets::Scripts::Extensions::LayoutRectExtensions
