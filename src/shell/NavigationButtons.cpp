/*
 * Turns taps and the back key into screen switches through the `GameController` of `white::pages`;
 * only the exit button quits instead.
 */
#include "shell/NavigationButtons.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "pictures/stickers/SelectSticker.h"
#include "shell/GameController.h"
#include "shell/desktop/DeviceSheet.h"
#include "shell/pages.h"

using namespace engine;

void GoToScreen::OnClick() {
    white::pages->GameController->GoTo(GoTo);
}

void MainMenuButton::OnClick() {
    white::pages->MainMenuButtons->ClickedOn(ScreenType);
}

void MainMenuButtons::ClickedOn(ScreenType screenType) {
    white::pages->GameController->GoTo(screenType);
}

void ExitButton::OnClick() {
    Application::Quit();
}

void BackButton::OnClick() {
    if (SelectSticker::instance)
        SelectSticker::instance->DeleteSticker();
    white::pages->GameController->GoTo(BackTo);
}

void BackButton::OnFrame() {
    // Reads and clears the flag before looking at the key, so one release leads to one `OnClick`,
    // in the following frame.
    if (std::exchange(ClickedBack, false))
        OnClick();
    else if (Input::WasReleased(Key::Escape) && !DeviceSheet::IsAnyShowing())
        ClickedBack = true;
}
