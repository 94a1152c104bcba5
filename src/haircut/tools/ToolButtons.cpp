/*
 * Passes tool bar clicks on to the haircut controller; where a click also concerns a panel, that
 * is settled before the tool or menu call.
 */
#include "haircut/tools/ToolButtons.h"

#include "haircut/CutHair.h"
#include "shell/pages.h"

void ToolButton::OnClick() {
    white::pages->CutHair->ShowPanelOf(ToolType);
    white::pages->CutHair->ChooseTool(ToolType);
}

void CutHairButton::OnClick() {
    white::pages->CutHair->ShowPanelOf(std::nullopt);
    white::pages->CutHair->OpenCutHairMenu();
}

void RechooseToolButton::OnClick() {
    white::pages->CutHair->RechooseToolButton();
}

void UndoButton::OnClick() {
    white::pages->CutHair->Undo();
}
