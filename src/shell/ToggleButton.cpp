/*
 * Flips a pair of objects so that one is active at a time, reading the state from the scene rather
 * than from `on`.
 */
#include "shell/ToggleButton.h"

#include "engine/scene/SceneObject.h"

void ToggleButton::Toggle(bool UIOnly) {
    on = !ToggledOnObj->IsActiveSelf();
    ToggledOffObj->SetActive(!on);
    ToggledOnObj->SetActive(on);
    if (!UIOnly)
        toggle();
}

void ToggleButton::Toggle(bool wanted, bool UIOnly) {
    on = ToggledOnObj->IsActiveSelf();
    if (wanted != on)
        Toggle(UIOnly);
}
