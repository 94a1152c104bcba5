#pragma once

#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

#include <vector>

namespace engine {
class Glow;
}
class ScreenItem;

/// The page switcher. Other code goes through `GameController::GoTo`.
class Screens : public engine::Component {
public:
    /// The target of the last switch, after redirects. Its page may still be waiting for its backdrop.
    ScreenType CurrentScreen = ScreenType::MainMenu;
    ScreenType EditorScreen = ScreenType::MainMenu;
    std::vector<engine::Handle<ScreenItem>> ScreenItems;
    engine::Handle<engine::Glow> mainMenuGlow;

    /// Hides the old page at once, and shows the new one as soon as its backdrop is on screen.
    void GoTo(ScreenType screenType);
    void ShowBG(BackgroundType backgroundType, std::function<void()> callback);

protected:
    void OnStart() override;

private:
    static ScreenType Redirected(ScreenType requested);
    engine::Routine ShowWhenBackdropSettles(engine::Handle<ScreenItem> item);

    /// The pages of the last switch that are still waiting; a newer switch calls them off.
    std::vector<engine::RoutineHandle> pending;
};
