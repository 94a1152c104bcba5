#pragma once

#include "engine/scene/Component.h"
#include "platform/clock/Clock.h"

#include <string>

namespace engine {
class Text;
}
class SaveImages;

/// The main menu's services: the update panel, the notice, the links and the tournament countdown.
class GamePlayHandler : public engine::Component {
public:
    /// The version reply's value as JSON text, quotes and all.
    static constexpr const char* kAppVersionKey = "AppVersion";

    /// The first one created.
    static inline engine::Handle<GamePlayHandler> instance;

    engine::Handle<engine::SceneObject> PopUpMessage, UpdatePanal, MainMenu;
    /// Optional; hidden at the start.
    engine::Handle<engine::SceneObject> SignInWithApple, SignUpWithApple;
    engine::Handle<SaveImages> saveImages;
    std::string currentBuildNumber;
    engine::Handle<engine::Text> TournamentEndDate;
    /// The store page of the maker's second game.
    std::string TV2AndroidLink;

    void CallAPI();
    /// Puts the update panel in the menu's place when the stored version is newer than the installed one.
    void CheckUpdateRequired();
    /// Takes the update panel away until the next start.
    void PostponeUpdate();
    /// -1, 0 or 1, part by part; a part that is missing or no integer counts as 0.
    static int CompareVersions(std::string_view version1, std::string_view version2);

    void UpdateGame();
    void OpenTrimvale2() { OpenLink(TV2Link); }
    static void OpenLink(const std::string& url);
    void ActivatePopUpMessage();

    /// Asks when the tournament ends, and counts down to that.
    engine::Routine GetDataFromAPI();
    engine::Routine StartCountdown();

protected:
    void OnCreate() override;

private:
    platform::Clock::LocalTime targetDateTime;
    std::string TV2Link;
    /// False when another panel had already taken the menu's place, and so will bring it back itself.
    bool updateHidMenu = false;
};
