#pragma once

#include "engine/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace engine {

class CanvasGroup;

/// What every control shares: it can be disabled, and it shows when it is pressed.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Optional: the part that shrinks while pressed and fades while disabled.
    Handle<CanvasGroup> face;
    float pressedScale = 0.94f;
    float disabledAlpha = 0.45f;

    /// Takes the canvas groups above it into account.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }
    void OnPointerEnter(const PointerEvent& event) override { Control::OnPointerDown(event); }

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool pressed = false;
};

class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle : public Control {
public:
    /// Optional: shown while on, and while off.
    Handle<SceneObject> onMark;
    Handle<SceneObject> offMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    /// Raises `onValueChanged` when the state changes.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override { ShowMarks(); }

private:
    void ShowMarks();

    bool on = false;
};

} // namespace engine
