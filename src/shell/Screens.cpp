#include "shell/Screens.h"

#include "accounts/AccountManager.h"
#include "accounts/screens/Login.h"
#include "engagement/RateUs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Glow.h"
#include "platform/log/Log.h"
#include "shell/NavigationButtons.h"
#include "shell/ScreenBackground.h"
#include "shell/ScreenItem.h"
#include "shell/pages.h"

using namespace engine;

void Screens::OnStart() {
    // Showing every page once creates the components on it.
    for (const auto& item : ScreenItems) {
        item->on = true;
        item->Page->SetActive(true);
    }
    CurrentScreen = EditorScreen = ScreenType::MainMenu;
    GoTo(ScreenType::MainMenu);
}

ScreenType Screens::Redirected(ScreenType requested) {
    if (requested == ScreenType::MainMenu && RateUs::NeedsToAskForRating()) {
        white::pages->RateUs->From = ScreenType::MainMenu;
        return ScreenType::RateUs;
    }
    if (requested == ScreenType::Competition && !white::pages->AccountManager->isLoggedIn) {
        Login& login = *white::pages->Login;
        login.BackButton->BackTo = ScreenType::MainMenu;
        login.SuccessGoTo = ScreenType::Competition;
        login.ShowLoginRequiredToUseThisFeature();
        platform::LogInfo("We need to login");
        return ScreenType::Login;
    }
    return requested;
}

void Screens::GoTo(ScreenType screenType) {
    white::Ready();
    const ScreenType target = Redirected(screenType);

    for (const RoutineHandle& stale : std::exchange(pending, {}))
        stale.Stop();
    for (const auto& item : ScreenItems) {
        if (item->ScreenType == target)
            pending.push_back(StartRoutine(ShowWhenBackdropSettles(item)));
        else if (item->on)
            item->toggle(false);
    }

    if (target == ScreenType::MainMenu && mainMenuGlow)
        mainMenuGlow->RefreshMask();
    CurrentScreen = EditorScreen = target;
}

void Screens::ShowBG(BackgroundType backgroundType, std::function<void()> callback) {
    StartRoutine(white::pages->ScreenBackground->GoTo(backgroundType, std::move(callback)));
}

Routine Screens::ShowWhenBackdropSettles(Handle<ScreenItem> item) {
    bool shown = false;
    const std::function<void()> show = [&] {
        shown = true;
        if (!item->on || item->ScreenType == ScreenType::RateUs)
            item->toggle(true);
    };
    co_await white::pages->ScreenBackground->GoTo(item->BackgroundType, show);
    // The backdrop failed to load: better the page over the old one than no page.
    if (!shown)
        show();
}
