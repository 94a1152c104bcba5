#pragma once

#include "engine/Math.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// See `Touch::gestureOnly`. Such a press lands between its two fingers and never clicks or drags.
    bool gestureOnly = false;
};

/// For components. A press goes to the frontmost graphic that takes the pointer, and from there up to the
/// first object that has live handlers.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, wherever the finger is by then; also when a drag takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pressing finger has left the object, or come back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For components; found in the same way as a `PointerHandler`.
class DragHandler {
public:
    /// Whether a finger that has moved this way is for this handler; if not, one further up is asked.
    virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Positive is away from the user.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The object of the frontmost graphic that takes the pointer at a screen point, or null.
SceneObject* HitTest(Vec2 screenPoint);
/// The object whose handlers a press at a screen point would reach, or null.
SceneObject* PressTarget(Vec2 screenPoint);

} // namespace engine
