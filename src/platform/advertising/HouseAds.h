#pragma once

#include "platform/DeferredCalls.h"
#include "platform/advertising/Advertising.h"

#include <optional>

namespace platform {

/// Advertising with no network behind it: every ad is the game's own card, which counts down and may be
/// closed at any time. This holds the state; a presenter draws it and reports what the player does.
class HouseAds : public Advertising {
public:
    static constexpr float kSeconds = 5;

    struct Showing {
        AdEvents events;
        /// Empty for an interstitial.
        std::function<void()> rewardEarned;
        float secondsLeft = kSeconds;
    };

    /// While set, every load, or every opening, fails with this text.
    std::optional<std::string> loadError;
    std::optional<std::string> openError;

    /// The ad on screen, if any.
    const std::optional<Showing>& Current() const { return showing; }
    void CountDown(float seconds);
    void Click();
    /// Earns the reward only when the countdown has run out.
    void Close();

    void RaiseEventsOnMainThread() override {}
    void Initialize(std::function<void()> completion) override { due.Add(std::move(completion)); }
    void LoadInterstitial(const std::string& adUnit, Loaded<InterstitialAd> completion) override;
    void LoadRewarded(const std::string& adUnit, Loaded<RewardedAd> completion) override;
    void Poll() override { due.Run("an ad event"); }

private:
    class Interstitial;
    class Rewarded;

    template <class HouseAd, class Ad>
    void Load(Loaded<Ad> completion);
    void Open(Showing ad, bool alreadyShown);
    template <class Handler, class... Args>
    void Raise(const Handler& handler, Args... args);

    std::optional<Showing> showing;
    DeferredCalls due;
};

} // namespace platform
