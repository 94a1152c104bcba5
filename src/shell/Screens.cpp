/*
 * Switches between pages. `GoTo` first settles the real target through `Redirected`, then calls
 * off what the last switch still waited for, hides the other pages and asks for the target's
 * backdrop. The page itself appears from the callback of that request, which `SettleBackdrop` runs
 * exactly once unless the routine is stopped first.
 */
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

namespace {

void ShowPage(ScreenItem& item) {
    // At start the rating prompt's page is on already, and its controller must still be told.
    if (!item.on || item.ScreenType == ScreenType::RateUs)
        item.toggle(true);
}

Routine SettleBackdrop(BackgroundType backgroundType, std::function<void()> callback) {
    // Emptying `callback` before the call makes the second `callOnce` below do nothing when the
    // backdrop did arrive.
    const ScreenBackground::LoadedBG callOnce = [&] {
        if (const auto due = std::exchange(callback, nullptr))
            due();
    };
    co_await white::pages->ScreenBackground->GoTo(backgroundType, callOnce);
    // If the load failed: better the page over the old backdrop than no page.
    callOnce();
}

} // namespace

void Screens::OnStart() {
    // Showing every page once creates the components on it.
    for (const auto& item : ScreenItems) {
        // Set directly, so no controller hears of this. The `GoTo` below then finds every page on
        // and hides all but its target.
        item->on = true;
        item->Page->SetActive(true);
    }
    CurrentScreen = EditorScreen = ScreenType::MainMenu;
    GoTo(ScreenType::MainMenu);
}

ScreenType Screens::Redirected(ScreenType requested) {
    if (requested == ScreenType::MainMenu && RateUs::NeedsToAskForRating()) {
        // The prompt takes the place of the main menu, and `From` names the screen it was put in
        // front of.
        white::pages->RateUs->From = ScreenType::MainMenu;
        return ScreenType::RateUs;
    }
    if (requested == ScreenType::Competition && !white::pages->AccountManager->isLoggedIn) {
        Login& login = *white::pages->Login;
        // Backing out of the login leads to the main menu, as going back to the competition would
        // only ask for the login again.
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

    // Must come before the loop adds new requests. A slow backdrop from an earlier switch would
    // otherwise show its page on top of the new one.
    for (const RoutineHandle& stale : std::exchange(pending, {}))
        stale.Stop();
    for (const auto& item : ScreenItems) {
        if (item->ScreenType == target)
            ShowBG(item->BackgroundType, [item] { ShowPage(*item); });
        else if (item->on)
            item->toggle(false);
    }

    if (target == ScreenType::MainMenu && mainMenuGlow)
        mainMenuGlow->RefreshMask();
    // Set after the loop, so a controller whose page is being hidden can still read the old screen
    // here.
    CurrentScreen = EditorScreen = target;
}

void Screens::ShowBG(BackgroundType backgroundType, std::function<void()> callback) {
    pending.push_back(StartRoutine(SettleBackdrop(backgroundType, std::move(callback))));
}
