#pragma once

#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

class GoToScreen : public engine::Component {
public:
    ScreenType GoTo{};

    void OnClick();
};

class ButtonGoTo : public GoToScreen {};

class MainMenuButton : public engine::Component {
public:
    ::ScreenType ScreenType{};

    void OnClick();
};

class MainMenuButtons : public engine::Component {
public:
    void ClickedOn(ScreenType screenType);
};

class ExitButton : public engine::Component {
public:
    void OnClick();
};

/// Leads to a fixed screen, for there is no history. While it is active, the back key does the same as a tap,
/// one frame after its release.
class BackButton : public engine::Component {
public:
    ScreenType BackTo = ScreenType::MainMenu;

    void OnClick();

protected:
    void OnFrame() override;

private:
    bool ClickedBack = false;
};
