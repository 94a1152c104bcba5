/*
 * Works out an interface rectangle's position and size from its parent's, afresh on each call, so
 * that a change in a parent shows in its descendants. Reading goes from the parent's rectangle to
 * the anchor point and the size, and from these to the local position and rectangle. The placing
 * helpers work the other way and write anchors, pivot, position and size.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Rect LayoutRect::ParentRect() const {
    const LayoutRect* parent = Owner().Parent() ? Owner().Parent()->FindRect() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 LayoutRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec3 LayoutRect::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition, localPosition.z};
}

void LayoutRect::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2{position} - AnchorPoint();
    localPosition.z = position.z;
}

Vec2 LayoutRect::Size() const {
    // Anchors on a single point need nothing from the parent, which ends the climb up the tree.
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void LayoutRect::SetSize(Vec2 size) {
    // The inverse of `Size`: in a parent 400 wide, anchors at 0 and 1 and a wish for 300 store
    // -100.
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

Rect LayoutRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Insets of 10 on both sides arrive as 10 and -10, giving a `sizeDelta` of -20 and, with a
    // central pivot, a position of 0.
    anchoredPosition = min + sizeDelta * pivot;
}

LayoutRect& LayoutRect::Fill(Insets insets) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    pivot = anchor::kCenter;
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

LayoutRect& LayoutRect::Place(Vec2 point, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = offset;
    sizeDelta = size;
    return *this;
}

LayoutRect& LayoutRect::AlongTop(float height, float distance, float margin) {
    Place(anchor::kTop, {0, -distance}, {-2 * margin, height});
    // Spreading the anchors after `Place` turns the width of -2 * margin into the parent's width
    // less both margins.
    anchorMin.x = 0;
    anchorMax.x = 1;
    return *this;
}

LayoutRect& LayoutRect::AlongBottom(float height, float distance, float margin) {
    // The distance is negated twice in all, so it ends up pointing upwards from the bottom edge.
    AlongTop(height, -distance, margin);
    anchorMin.y = anchorMax.y = pivot.y = 0;
    return *this;
}

} // namespace engine
