#include "support/game/Game.h"

#include "platform/advertising/HouseAds.h"
#include "platform/analytics/LogAnalytics.h"
#include "platform/consent/LocalConsent.h"
#include "scenes/GameScenes.h"
#include "shell/ScreenItem.h"
#include "shell/Screens.h"

namespace support {
namespace {

/// The back ends that only the game's own folders use.
void ProvideGameServices(platform::Services& services) {
    services.Provide<platform::Advertising, platform::HouseAds>();
    services.Provide<platform::Consent, platform::LocalConsent>();
    services.Provide<platform::Analytics, platform::LogAnalytics>();
}

} // namespace

Game::Game(const HarnessOptions& options, Start start) : Harness(options, ProvideGameServices) {
    scenes::RegisterGameScenes();
    Step();
    if (start == Start::AtMainMenu)
        WaitUntil([&] { return white::pages && !IsShown("Intro"); });
}

ScreenType Game::CurrentScreen() const {
    return Pages().Screens->CurrentScreen;
}

std::vector<ScreenType> Game::ShownPages() const {
    std::vector<ScreenType> shown;
    for (const auto& item : Pages().Screens->ScreenItems)
        if (item->Page->IsActive())
            shown.push_back(item->ScreenType);
    return shown;
}

void Game::WaitForScreen(ScreenType screen) {
    WaitUntil([&] { return ShownPages() == std::vector{screen}; });
    // The page's scalers act in its first frame.
    Step(2);
}

} // namespace support
