/*
 * Controls remember whether they are pressed and show it on `face` in every late frame. `Button`
 * and `Toggle` act on the click, not the press, and ask `IsInteractable` again at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace engine {

bool Control::IsInteractable() const {
    bool allowed = interactable;
    for (const SceneObject* object = &Owner(); object && allowed; object = object->Parent())
        object->ForEachLive<CanvasGroup>([&](const CanvasGroup& group) { allowed &= group.interactable; });
    return allowed;
}

void Control::OnPointerDown(const PointerEvent& event) {
    pressed = !event.gestureOnly && IsInteractable();
}

void Control::OnLateFrame() {
    if (!face)
        return;
    const bool usable = IsInteractable();
    face->alpha = usable ? 1 : disabledAlpha;
    face->GetTransform().localScale = Vec3{pressed && usable ? pressedScale : 1};
}

void Control::OnDisable() {
    // A control disabled during a press would otherwise look pressed when it is enabled again.
    pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        onClick();
}

void Toggle::SetOn(bool value) {
    // The new state is stored and the marks are updated before listeners run. Setting the same
    // value only refreshes the marks.
    const bool changed = std::exchange(on, value) != value;
    ShowMarks();
    if (changed)
        onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetOn(!on);
}

void Toggle::ShowMarks() {
    if (onMark)
        onMark->SetActive(on);
    if (offMark)
        offMark->SetActive(!on);
}

} // namespace engine
