#pragma once

#include "engine/Event.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Moves `content` within its own rectangle by drag and wheel, with inertia and a spring at the ends. The
/// object also needs a `ClipRect` and a graphic that takes the pointer.
class ScrollView : public LayoutController, public DragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    /// Anchored and pivoted at the top (or left) edge, so that its anchored position is the distance
    /// scrolled.
    Handle<LayoutRect> content;
    /// Optional: a scroll bar's thumb, anchored along its track to show the part in view.
    Handle<LayoutRect> thumb;
    /// Raised when the content has moved, with the position from 0 (bottom, left) to 1 (top, right).
    Event<Vec2> onValueChanged;

    /// The distance from the start, and the most that it can be.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);

    void LayoutAfterChildren() override;
    bool WantsDrag(Vec2 movement) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    int Axis() const { return direction == Direction::Vertical ? 1 : 0; }
    /// A screen point's place along the scrolling direction, in this rectangle's units.
    float Along(Vec2 screenPoint) const;
    void Move(float offset);

    bool dragging = false;
    float dragOrigin = 0;
    float velocity = 0;
    float lastOffset = 0;
};

} // namespace engine
