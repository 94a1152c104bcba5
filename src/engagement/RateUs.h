#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"
#include "shell/ScreenType.h"

/// The rating prompt: shown once, for five seconds, to a player who has cut a lot and liked a design.
class RateUs : public engine::Component, public IScreen {
public:
    /// Counts the taps on the design cards' like buttons.
    static constexpr const char* kClickedLikeCountKey = "ClickedLikeCount";

    /// The screen to return to.
    ScreenType From = ScreenType::MainMenu;
    engine::Handle<engine::SceneObject> RateUsButton, LaterButton;

    static bool NeedsToAskForRating();
    void toggled(bool on) override;
    void RateUsClick();
    void LaterClick();

    static void Requested();
    static int CurrentSecondsSince2010();

private:
    static engine::Routine RequestRating(float after);
    engine::Routine GoBack(float after);
};
