/*
 * Turns the head from side to side and shows the stickers that belong to the side in view. Turns
 * are held back by a debounce timer, and the way back to the front is a chain of delayed single
 * turns.
 */
#include "haircut/CutHair.h"

#include "haircut/view/HandButton.h"
#include "pictures/stickers/SelectSticker.h"

namespace {

constexpr float kSecondsPerTurn = 0.3f;

} // namespace

void CutHair::RotateCharacter(int direction) {
    if (TimeSinceLastRotate >= DebounceInterval) {
        constexpr int sides = kSides.size();
        TimeSinceLastRotate = 0;
        // The second remainder handles turns below zero: from Front, -1 becomes 3, which is Left.
        EditorSide = kSides[((static_cast<int>(EditorSide) + direction) % sides + sides) % sides];
    }
    TattoController();
}

void CutHair::RotateTOFront() {
    if (EditorSide == SideType::Front) {
        CancelDelayedCalls();
        return;
    }
    // The side is checked again after each wait, so a turn that was refused is simply tried again.
    RotateLeft();
    CallLater(kSecondsPerTurn, [this] { RotateTOFront(); });
}

void CutHair::TattoController() {
    if (!SelectSticker::instance)
        return;
    // A sticker's tag must match the side's name exactly, such as "Left".
    for (engine::SceneObject* sticker : SelectSticker::instance->AllTattoo)
        if (sticker)
            sticker->SetActive(sticker->tag == ToString(EditorSide));
}

void CutHair::LeavePanMode() {
    HandButton->GoToTool();
}
