/*
 * Scrolls `content` along one axis by writing its anchored position, expressed as an offset from 0
 * at the start to `Range()` at the end. A drag sets the offset directly, with less travel beyond
 * the ends, while each frame measures its speed. After release the frames either spring an
 * overstretched list back or let it coast. The layout pass then fits the thumb to the result.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 90;
/// Rates, per second, at which a flung list slows down and an overstretched one springs back.
constexpr float kFriction = 2.6f, kSpring = 14;
constexpr float kRestingSpeed = 8;
/// How much of a drag beyond the end moves the list.
constexpr float kStretch = 0.35f;
constexpr float kShortestThumb = 0.08f;

} // namespace

float ScrollView::Offset() const {
    if (!content)
        return 0;
    // Content moves up or left as the offset grows, hence the minus sign for x; `Along` and `Move`
    // use the same convention.
    return direction == Direction::Vertical ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

float ScrollView::Range() const {
    return content ? std::max(0.f, content->Size()[Axis()] - GetRect().Size()[Axis()]) : 0;
}

float ScrollView::Along(Vec2 screenPoint) const {
    const Vec2 local = ScreenToLocalPoint(GetRect(), screenPoint);
    return direction == Direction::Vertical ? local.y : -local.x;
}

// Does not clamp, since drags and flings may pass the ends; `ScrollTo` is the clamped way in.
// Listeners get a fraction within 0 to 1, which for a vertical list is 1 at the top.
void ScrollView::Move(float offset) {
    if (!content || offset == Offset())
        return;
    const bool vertical = direction == Direction::Vertical;
    content->anchoredPosition[Axis()] = vertical ? offset : -offset;
    const float fraction = Range() > 0 ? Clamp01(offset / Range()) : 0;
    onValueChanged(vertical ? Vec2{0, 1 - fraction} : Vec2{fraction, 0});
}

void ScrollView::ScrollTo(float offset) {
    velocity = 0;
    Move(std::clamp(offset, 0.f, Range()));
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    return Range() > 0 && std::abs(movement[Axis()]) >= std::abs(movement[1 - Axis()]);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    dragging = true;
    lastOffset = Offset();
    // Measured from where the finger was before this event, so that the `OnDrag` that follows with
    // the same event already moves the list by its delta.
    dragOrigin = Along(event.position - event.delta) - Offset();
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = Along(event.position) - dragOrigin;
    const float allowed = std::clamp(wanted, 0.f, Range());
    // Dragging to -100 moves the list to -35.
    Move(allowed + (wanted - allowed) * kStretch);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta();
    const float offset = Offset();
    const float excess = offset - std::clamp(offset, 0.f, Range());
    if (dragging) {
        // Blends in 60% of the newest speed, which evens out jitter and lets the speed die down
        // while the finger rests. A frame of no length would divide by zero.
        if (seconds > 0)
            velocity = glm::mix(velocity, (offset - std::exchange(lastOffset, offset)) / seconds, 0.6f);
    } else if (excess != 0) {
        // Drops the fling, so that the list stays at the end once it has sprung back.
        velocity = 0;
        // The exponential makes the pace independent of the frame rate but never quite arrives, so
        // the last half unit is skipped.
        Move(offset - excess + (std::abs(excess) < 0.5f ? 0 : excess * std::exp(-kSpring * seconds)));
    } else if (std::abs(velocity) > kRestingSpeed) {
        velocity *= std::exp(-kFriction * seconds);
        // May overshoot the end; the spring takes over on the next frame.
        Move(offset + velocity * seconds);
    }
}

void ScrollView::LayoutAfterChildren() {
    if (!thumb)
        return;
    const float range = Range();
    thumb->Owner().SetActive(range > 0);
    if (range <= 0)
        return;
    const float view = GetRect().Size()[Axis()];
    // A view of 200 with a range of 600 gives a thumb of 200 / 800 = 0.25. At the start of a
    // vertical list its anchors are then 0.75 and 1.
    const float length = std::max(view / (view + range), kShortestThumb);
    const float fraction = Clamp01(Offset() / range);
    thumb->anchorMin[Axis()] = (direction == Direction::Vertical ? 1 - fraction : fraction) * (1 - length);
    thumb->anchorMax[Axis()] = thumb->anchorMin[Axis()] + length;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

} // namespace engine
