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
    /// Calls back once the backdrop is on screen or has failed to load, unless a `GoTo` comes first.
    void ShowBG(BackgroundType backgroundType, std::function<void()> callback);

protected:
    void OnStart() override;

private:
    static ScreenType Redirected(ScreenType requested);

    /// The backdrop requests since the last switch, which the next one calls off.
    std::vector<engine::RoutineHandle> pending;
};
