/*
 * Starts the whole game on the harness with local back ends, and tells which pages are showing.
 * The game's own services are provided first, then the credentials, then whatever the test brings,
 * and the local server last. Only then does the application start, and the scenes are registered
 * before its first frame.
 */
#include "support/game/Game.h"

#include "localbackend/LocalBackend.h"
#include "platform/advertising/HouseAds.h"
#include "platform/album/FolderAlbum.h"
#include "platform/analytics/LogAnalytics.h"
#include "platform/camera/NoCamera.h"
#include "platform/consent/LocalConsent.h"
#include "platform/credentials/MemoryCredentials.h"
#include "platform/files/Folders.h"
#include "platform/picker/DesktopImagePicker.h"
#include "platform/share/DesktopShareSheet.h"
#include "scenes/GameScenes.h"
#include "shell/ScreenItem.h"
#include "shell/Screens.h"

namespace support {
namespace {

/// The back ends that only the game's own folders use.
void ProvideGameServices(platform::Services& services) {
    using namespace platform;
    services.Provide<ImagePicker, DesktopImagePicker>(Get<Folders>().pictures);
    services.Provide<PhotoAlbum, FolderAlbum>(Get<Folders>().pictures);
    services.Provide<ShareSheet, DesktopShareSheet>();
    services.Provide<DeviceCamera, NoCamera>();
    services.Provide<Advertising, HouseAds>();
    services.Provide<Consent, LocalConsent>();
    services.Provide<Analytics, LogAnalytics>();
}

/// The local server comes last, so that a test that configures hosts of its own does without it.
HarnessOptions WithAccounts(HarnessOptions options) {
    // The earlier function is copied into the lambda, because the assignment overwrites the member
    // it came from.
    options.provide = [provide = options.provide](platform::Services& services) {
        services.Provide<platform::Credentials, platform::MemoryCredentials>();
        // Calling an empty std::function would throw.
        if (provide)
            provide(services);
        localbackend::StartUnlessHostsAreConfigured(services, "1.0.0");
    };
    return options;
}

} // namespace

Game::Game(const HarnessOptions& options, Start start) : Harness(WithAccounts(options), ProvideGameServices) {
    scenes::RegisterGameScenes();
    Step();
    // The pointer is tested because the pages may not exist yet. With AtLoader nothing waits for
    // them, so Pages() must not be used until white::pages is set.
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
    // The whole list is compared, so a moment when the old and the new page are both active does
    // not count.
    WaitUntil([&] { return ShownPages() == std::vector{screen}; });
    // The page's scalers act in its first frame.
    Step(2);
}

} // namespace support
