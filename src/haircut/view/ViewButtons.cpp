#include "haircut/view/ViewButtons.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "haircut/CutHair.h"
#include "haircut/view/CharacterScaleUp.h"
#include "shell/pages.h"

namespace {

constexpr float kZoomPerSecond = 0.4f;

} // namespace

void ZoomButton::OnFrame() {
    if (!isZooming || !Button->interactable)
        return;
    const float amount = kZoomPerSecond * engine::Time::Delta();
    if (ZoomIn)
        white::pages->CharacterScaleUp->ScaleUp(amount);
    else
        white::pages->CharacterScaleUp->ScaleDown(amount);
}

void RotateLeft::OnClick() {
    white::pages->CutHair->RotateLeft();
}

void RotateRight::OnClick() {
    white::pages->CutHair->RotateRight();
}
