/*
 * Turns touches into pointer and drag events for interface components. A touch that begins is
 * stored under its finger index, with the object it hit and the nearest object above that handles
 * pointers. Later moves may hand the press over to a drag handler, and the end of the touch
 * removes it and sends the closing events. Hit testing is repeated while the press lasts, to tell
 * whether the finger is still over the object that it pressed.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/Screen.h"
#include "engine/graphics/SceneView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/TextInput.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a finger may wander, in scaled units, and still be tapping.
constexpr float kDragThreshold = 10;

/// The nearest object at or above `object` with a live `Handler` that is `suitable`.
template <class Handler>
SceneObject* Nearest(SceneObject* object, const std::function<bool(const Handler&)>& suitable = {}) {
    // Climbs past the root to null when nothing qualifies; `Tell` accepts null, so callers pass
    // the result on unchecked.
    for (; object; object = object->Parent()) {
        bool found = false;
        object->ForEachLive<Handler>(
            [&](const Handler& handler) { found |= !suitable || suitable(handler); });
        if (found)
            break;
    }
    return object;
}

// `Argument` is deduced from the method alone, so that an event passed by value or reference fits
// a handler that takes a const reference.
template <class Handler, class Argument>
void Tell(const SceneObject* object, void (Handler::*method)(Argument),
          std::type_identity_t<Argument> argument) {
    if (object)
        object->ForEachLive<Handler>([&](Handler& handler) {
            platform::Contain("a pointer event", [&] { (handler.*method)(argument); });
        });
}

} // namespace

SceneObject* HitTest(Vec2 screenPoint) {
    const std::vector<ViewItem> items = CollectScreenView();
    // Goes through the view from its last item back, so that of several graphics under the point
    // the later one wins.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const ViewItem& item) {
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (!graphic || !graphic->takesPointer || !item.blocksPointer ||
            !item.context.clip.Contains(screenPoint))
            return false;
        const std::optional<Vec2> local = item.context.ToLocal(screenPoint);
        return local && graphic->GetRect().LocalRect().Contains(*local);
    });
    return hit == items.rend() ? nullptr : &hit->drawable->Owner();
}

SceneObject* PressTarget(Vec2 screenPoint) {
    return Nearest<PointerHandler>(HitTest(screenPoint));
}

bool PointerRouter::Scroll(Vec2 position, float notches) {
    const SceneObject* list = Nearest<DragHandler>(HitTest(position));
    Tell(list, &DragHandler::OnWheel, notches);
    return list != nullptr;
}

void PointerRouter::Route(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // The wheel's pair, which is listed first, presses once: where the pointer is.
        if (touch.gestureOnly && touch.phase == TouchPhase::Began && &touch != &touches.front())
            continue;
        // A gesture's press position equals its current one, which leaves no movement to measure.
        const Vec2 position = touch.gestureOnly ? Input::PointerPosition() : touch.position;
        const PointerEvent event{position, touch.delta, touch.gestureOnly ? position : touch.startPosition,
                                 touch.gestureOnly};
        if (touch.phase == TouchPhase::Began) {
            Begin(touch, event);
        } else if (touch.phase == TouchPhase::Ended) {
            // Taken out of the map before any handler runs. A touch without a press, such as the
            // skipped second one of the wheel's pair, ends unnoticed.
            if (const auto press = presses.extract(touch.index))
                End(press.mapped(), event);
        } else if (touch.phase == TouchPhase::Moved && !touch.gestureOnly) {
            Move(presses[touch.index], event);
        }
    }
}

void PointerRouter::Begin(const Touch& touch, const PointerEvent& event) {
    SceneObject* hit = HitTest(event.position);
    SceneObject* pressed = Nearest<PointerHandler>(hit);
    // The hit object is kept as well, because the search for a drag handler starts there and may
    // find one below the pressed object.
    presses[touch.index] = {hit, pressed};
    // A press anywhere but on the focused field ends its editing, before the new object hears of
    // the press.
    if (TextInput* field = TextInput::Focused(); field && &field->Owner() != pressed && !event.gestureOnly)
        field->Unfocus();
    Tell(pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
    const Vec2 movement = event.position - event.pressPosition;
    // Movement counts from the press, not from the last event. If no handler wants the drag,
    // `dragged` stays null and the next move asks again.
    if (!press.dragged && glm::length(movement) > kDragThreshold * Screen::InterfaceScale()) {
        press.dragged = Nearest<DragHandler>(
            press.hit, [&](const DragHandler& handler) { return handler.WantsDrag(movement); });
        // An object that handles both keeps its press during the drag. Any other loses it here,
        // and with `pressed` null it can get neither a second `OnPointerUp` nor a click.
        if (press.dragged && press.dragged.Get() != press.pressed.Get())
            Tell(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Tell(press.dragged, &DragHandler::OnDragBegin, event);
    }
    Tell(press.dragged, &DragHandler::OnDrag, event);

    if (!press.pressed)
        return;
    const bool inside = PressTarget(event.position) == press.pressed;
    // The stored state is swapped first, so that enter and exit are told only when it changes.
    if (std::exchange(press.inside, inside) != inside)
        Tell(press.pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, event);
}

void PointerRouter::End(const Press& press, const PointerEvent& event) {
    // Decided before `OnPointerUp`, whose handler may move or hide the object and so change what a
    // hit test finds.
    const bool clicks =
        press.pressed && !press.dragged && !event.gestureOnly && PressTarget(event.position) == press.pressed;
    Tell(press.pressed, &PointerHandler::OnPointerUp, event);
    if (clicks)
        Tell(press.pressed, &PointerHandler::OnPointerClick, event);
    Tell(press.dragged, &DragHandler::OnDragEnd, event);
}

} // namespace engine
