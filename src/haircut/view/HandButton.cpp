#include "haircut/view/HandButton.h"

#include "engine/input/TouchGestures.h"
#include "haircut/CutHair.h"
#include "haircut/tools/ToolSize.h"
#include "haircut/view/CharacterScaleUp.h"
#include "shell/pages.h"

using namespace engine;

void HandButton::OnClick() {
    canMove = !canMove;
    hand1Icon->SetActive(!canMove);
    hand2Icon->SetActive(canMove);
    CutHair& haircut = *white::pages->CutHair;
    haircut.IsMovingHand = canMove;
    if (canMove)
        white::pages->ToolSize->Highlight(ToolSize::kNone);
    else if (haircut.IsUsingATool)
        white::pages->ToolSize->Highlight(haircut.currentToolSize);
}

void HandButton::GoToTool() {
    if (canMove)
        OnClick();
}

void HandButton::OnEnable() {
    TouchGestures::OnFingerDown.Subscribe(*this, &HandButton::OnFingerDown);
    TouchGestures::OnFingerUpdate.Subscribe(*this, &HandButton::OnFingerUpdate);
    TouchGestures::OnFingerUp.Subscribe(*this, &HandButton::OnFingerUp);
}

void HandButton::OnDisable() {
    TouchGestures::OnFingerDown.Unsubscribe(*this);
    TouchGestures::OnFingerUpdate.Unsubscribe(*this);
    TouchGestures::OnFingerUp.Unsubscribe(*this);
    movingFinger = kNoFinger;
}

void HandButton::OnFingerDown(const Touch& finger) {
    if (finger.startedOverInterface || finger.gestureOnly || movingFinger != kNoFinger)
        return;
    movingFinger = finger.index;
    mousePosition = lastFrameMousePosition = finger.position;
}

void HandButton::OnFingerUpdate(const Touch& finger) {
    if (finger.index == movingFinger)
        mousePosition = finger.position;
}

void HandButton::OnFingerUp(const Touch& finger) {
    if (finger.index == movingFinger)
        movingFinger = kNoFinger;
}

void HandButton::OnFrame() {
    if (canMove && movingFinger != kNoFinger)
        white::pages->CharacterScaleUp->Move(mousePosition - lastFrameMousePosition);
    lastFrameMousePosition = mousePosition;
}
