#pragma once

#include "engine/assets/Assets.h"
#include "shell/IScreen.h"
#include "shell/ScreenType.h"

class GameController;

/// The controller of the selection screen. The panel, with all its pictures, exists only while that is shown.
class ChooseCharacter : public engine::Component, public IScreen {
public:
    using CompletedLoading = std::function<void()>;

    engine::Handle<engine::SceneObject> PanelParent;
    /// Where legacy mode finds the panel's template in the catalogue.
    std::string CharactersHolderAddress;
    /// The panel, while there is one.
    engine::Handle<engine::SceneObject> Result;
    engine::Template SelectionPanel;

    void ChangeScreen(GameController& sender, ScreenType screen);
    /// Told twice on each way in and out: by the screen change, and by the page switch.
    void toggled(bool on) override;
    void FixedToggle(bool on);
    void LegacyToggle(bool on);
    /// Legacy mode's load, which gives the panel back to the catalogue after ten seconds.
    engine::Routine GoTo(CompletedLoading completedLoading);

protected:
    void OnCreate() override;

private:
    engine::InstanceLoad loadOp;
    engine::RoutineHandle legacyLoad;
};

/// Marks the panel.
class CharactersHolder : public engine::Component {};
