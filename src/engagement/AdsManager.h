#pragma once

#include "engine/scene/Component.h"
#include "platform/advertising/Advertising.h"

/// Keeps one interstitial and one rewarded ad loaded. The first manager outlives scene loads, and later ones
/// destroy themselves.
class AdsManager : public engine::Component {
public:
    static constexpr float RetryDelaySeconds = 7;

    static inline engine::Handle<AdsManager> instance;

    std::string InterstitialID;
    std::string RewardedID;

    /// Both drop the ad that is held, and go on trying until a new one has loaded.
    void LoadLoadInterstitialAd();
    void LoadRewardedAd();

    /// Whether the rewarded ad is ready.
    bool CanShow() const { return _rewardedAd && _rewardedAd->CanShow(); }

    // These three do nothing while their ad is not ready.

    void ShowInterstitialAd();
    /// The reward pays the mission slot that `DailyMission::TempAdNumber` names.
    void ShowRewardedAdForCoin();
    void ShowRewardedAdForImage(std::function<void()> onAdComplete);

    /// Whoever owns the ad, its end brings the music back and reloads this manager's ad of that kind.
    void RegisterEventHandlers(platform::InterstitialAd& ad);
    void RegisterEventHandlers(platform::RewardedAd& ad);

    void OnButtonClick() {}

    /// For all who load or offer a rewarded ad.
    static void LogRewardedLoadFailure(const std::string& error);
    static void ShowNoAdToast();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine RetryInterstitial();
    engine::Routine RetryRewarded();
    static engine::Routine GiveCoinReward();

    std::unique_ptr<platform::InterstitialAd> _interstitialAd;
    std::unique_ptr<platform::RewardedAd> _rewardedAd;
    /// The end of a load calls off the waiting retry, or each impatient tap would start a chain of its own.
    engine::RoutineHandle interstitialRetry, rewardedRetry;
};
