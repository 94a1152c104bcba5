#pragma once

#include "engine/scene/Transform.h"

#include <array>

namespace engine {

/// Points of a rectangle, as fractions of its size, for anchors and pivots.
namespace anchor {
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace anchor

/// The transform of an interface element: a rectangle held by two anchors on its parent's rectangle.
/// A new one fills its parent.
class LayoutRect : public Transform {
public:
    using Transform::Transform;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The point of the rectangle that is its local origin.
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the matching point between the anchors.
    Vec2 anchoredPosition;
    /// What the size adds to the span between the anchors.
    Vec2 sizeDelta;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    Vec2 Size() const;
    /// Changes `sizeDelta` so that `Size()` comes out as given.
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in the object's own units.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The lower-left corner, from `anchorMin`. Setting one corner leaves the other in place.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// The upper-right corner, from `anchorMax`.
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    /// Fills the parent, less the insets.
    LayoutRect& Fill(Insets insets = {});
    /// A fixed size, its own `point` lying `offset` away from the same point of the parent.
    LayoutRect& Place(Vec2 point, Vec2 offset, Vec2 size);
    /// A band across the parent, `distance` away from its top or bottom edge and `margin` from its sides.
    LayoutRect& AlongTop(float height, float distance = 0, float margin = 0);
    LayoutRect& AlongBottom(float height, float distance = 0, float margin = 0);

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void SetOffsets(Vec2 min, Vec2 max);
};

} // namespace engine
