/*
 * Loads an interstitial and a rewarded ad, shows them on request, and fetches the next when one
 * ends. Each load drops the held ad, and its callback either stores the new one with handlers
 * attached or starts a routine that waits and loads again. The ad's own events close the circle by
 * calling the same load method. Coins for a rewarded ad are paid through DailyMission once the ad
 * reports completion.
 */
#include "engagement/AdsManager.h"

#include "engagement/DailyMission.h"
#include "engine/scene/Scenes.h"
#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"
#include "shell/Music.h"
#include "shell/Toast.h"
#include "shell/pages.h"

using namespace engine;
using platform::Advertising;
using platform::LogError;
using platform::LogInfo;

namespace {

constexpr float kFirstRewardedLoadDelay = 3;

/// `kind` begins each log line. `reload` runs when the ad is over, however it ended.
platform::AdEvents Handlers(const char* kind, const char* impressionEvent, std::function<void()> reload) {
    // Serves both closed and failedToOpen, so an ad that never got on screen is replaced as well.
    const auto over = [reload = std::move(reload)] {
        // Without pages there is no music to restore, but the reload must still run.
        if (white::pages)
            white::pages->Music->RewardedAdComplete();
        reload();
    };
    // The handlers outlive this call, so they capture by value. `kind` and `impressionEvent` are
    // copied as bare pointers and must point to text that lasts as long as the ad, as the callers'
    // literals do.
    platform::AdEvents events;
    events.paid = [=](std::int64_t value, const std::string& currencyCode) {
        LogInfo("{} ad paid {} {}.", kind, value, currencyCode);
    };
    events.impressionRecorded = [=] {
        LogInfo("{} ad recorded an impression.", kind);
        platform::Get<platform::Analytics>().LogEvent(impressionEvent);
    };
    events.clicked = [=] { LogInfo("{} ad was clicked.", kind); };
    events.opened = [=] { LogInfo("{} ad full screen content opened.", kind); };
    events.closed = [=] {
        LogInfo("{} ad full screen content closed.", kind);
        over();
    };
    events.failedToOpen = [=](const std::string& error) {
        LogError("{} ad failed to open full screen content with error : {}", kind, error);
        over();
    };
    return events;
}

} // namespace

void AdsManager::OnCreate() {
    // Returning here leaves `instance` on the first manager and keeps the duplicate from being
    // carried across scenes.
    if (instance) {
        SetEnabled(false);
        return Owner().Destroy();
    }
    instance = this;
    Scenes::KeepAcrossLoads(Owner());
}

void AdsManager::OnStart() {
    auto& advertising = platform::Get<Advertising>();
    advertising.RaiseEventsOnMainThread();
    // No ad is requested before initialization reports back. The rewarded load then follows the
    // interstitial one by three seconds.
    advertising.Initialize(Guard([this] {
        LoadLoadInterstitialAd();
        CallLater(kFirstRewardedLoadDelay, [this] { LoadRewardedAd(); });
    }));
}

void AdsManager::LoadLoadInterstitialAd() {
    // From here until a load succeeds, ShowInterstitialAd does nothing.
    _interstitialAd.reset();
    const auto loaded = [this](std::unique_ptr<platform::InterstitialAd> ad, const std::string& error) {
        // If two loads overlap and both fail, the second stops the retry that the first one
        // started, so a single retry is left waiting.
        interstitialRetry.Stop();
        if (!ad) {
            LogError("interstitial ad failed to load an ad with error : {}", error);
            interstitialRetry = StartRoutine(RetryInterstitial());
            return;
        }
        // The handlers go on before the ad is stored, so an ad that can be shown already has them.
        RegisterEventHandlers(*ad);
        _interstitialAd = std::move(ad);
    };
    platform::Get<Advertising>().LoadInterstitial(InterstitialID, Guard(loaded));
}

void AdsManager::LoadRewardedAd() {
    _rewardedAd.reset();
    const auto loaded = [this](std::unique_ptr<platform::RewardedAd> ad, const std::string& error) {
        rewardedRetry.Stop();
        if (!ad) {
            LogRewardedLoadFailure(error);
            rewardedRetry = StartRoutine(RetryRewarded());
            return;
        }
        RegisterEventHandlers(*ad);
        _rewardedAd = std::move(ad);
    };
    platform::Get<Advertising>().LoadRewarded(RewardedID, Guard(loaded));
}

// The wait does not grow and the attempts have no limit: while loads fail, a new one starts seven
// seconds after each failure.
Routine AdsManager::RetryInterstitial() {
    co_await WaitForSeconds{RetryDelaySeconds};
    LoadLoadInterstitialAd();
}

Routine AdsManager::RetryRewarded() {
    co_await WaitForSeconds{RetryDelaySeconds};
    LoadRewardedAd();
}

void AdsManager::RegisterEventHandlers(platform::InterstitialAd& ad) {
    ad.events =
        Handlers("Interstitial", "ad_impression_interstitial", Guard([this] { LoadLoadInterstitialAd(); }));
}

void AdsManager::RegisterEventHandlers(platform::RewardedAd& ad) {
    ad.events = Handlers("Rewarded", "ad_impression_rewarded", Guard([this] { LoadRewardedAd(); }));
}

void AdsManager::ShowInterstitialAd() {
    if (!_interstitialAd || !_interstitialAd->CanShow())
        return;
    LogInfo("Showing interstitial ad.");
    // Pairs with RewardedAdComplete, which the ad's closing or its failure to open will call.
    white::pages->Music->ShowingRewardedAd(true);
    _interstitialAd->Show();
}

void AdsManager::ShowRewardedAdForCoin() {
    ShowRewardedAdForImage(Guard([this] { StartRoutine(GiveCoinReward()); }));
}

// When no ad is ready the callback is dropped without being called, so a caller that must tell the
// player has to check CanShow first.
void AdsManager::ShowRewardedAdForImage(std::function<void()> onAdComplete) {
    if (CanShow())
        _rewardedAd->Show(std::move(onAdComplete));
}

// The slot number and button are read only now, after the ad, so both must still hold the player's
// choice. GiveCoin redraws the board while the slot is open, and SetWatchAdBtn then marks it paid
// and redraws again.
Routine AdsManager::GiveCoinReward() {
    co_await EndOfFrame{};
    DailyMission& missions = *DailyMission::instance;
    missions.GiveCoin();
    missions.SetWatchAdBtn(missions.TempAdNumber, missions.TempWatchAdBtn);
    white::pages->Toast->ShowToast("Success", "You got 2 coin.");
    white::pages->Music->RewardedAdComplete();
}

void AdsManager::LogRewardedLoadFailure(const std::string& error) {
    LogError("Rewarded ad failed to load an ad with error : {}", error);
}

void AdsManager::ShowNoAdToast() {
    white::pages->Toast->ShowToast("No ad available", "Please try again in a few minutes.");
}
