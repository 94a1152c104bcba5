/*
 * Plays the part of an advertising network by queuing the events that a real showing would raise.
 * Loads and events are added to `due` and reach their handlers only when `Poll` runs it, in the
 * order they were added. `Open` admits one ad at a time into `showing`; the countdown, clicks and
 * closing then act on that one until `Close` clears it.
 */
#include "platform/advertising/HouseAds.h"

#include <algorithm>

namespace platform {
namespace {

/// The currency code that stands for no currency.
constexpr const char* kNoCurrency = "XXX";

} // namespace

class HouseAds::Interstitial : public InterstitialAd {
public:
    explicit Interstitial(HouseAds& house) : house(house) {}

    bool CanShow() const override { return !shown; }
    // `exchange` passes on whether the ad was shown before and marks it as shown in the same step.
    // An opening that fails uses the ad up too.
    void Show() override { house.Open({events}, std::exchange(shown, true)); }

private:
    // The ad calls back into this object when shown, so it must not outlive it.
    HouseAds& house;
    bool shown = false;
};

class HouseAds::Rewarded : public RewardedAd {
public:
    explicit Rewarded(HouseAds& house) : house(house) {}

    bool CanShow() const override { return !shown; }
    void Show(std::function<void()> rewardEarned) override {
        house.Open({events, std::move(rewardEarned)}, std::exchange(shown, true));
    }

private:
    HouseAds& house;
    bool shown = false;
};

template <class Handler, class... Args>
void HouseAds::Raise(const Handler& handler, Args... args) {
    // Handler and arguments are copied into the queued call, so it still works once the ad that
    // held them is gone.
    if (handler)
        due.Add([handler, args...] { handler(args...); });
}

template <class HouseAd, class Ad>
void HouseAds::Load(Loaded<Ad> completion) {
    due.Add([this, completion = std::move(completion)] {
        // `loadError` is read when the call runs, not when the load was requested, so a change
        // made in between counts.
        completion(loadError ? nullptr : std::make_unique<HouseAd>(*this), loadError.value_or(""));
    });
}

void HouseAds::LoadInterstitial(const std::string&, Loaded<InterstitialAd> completion) {
    Load<Interstitial>(std::move(completion));
}

void HouseAds::LoadRewarded(const std::string&, Loaded<RewardedAd> completion) {
    Load<Rewarded>(std::move(completion));
}

void HouseAds::Open(Showing ad, bool alreadyShown) {
    if (openError)
        return Raise(ad.events.failedToOpen, *openError);
    if (alreadyShown || showing)
        return Raise(ad.events.failedToOpen,
                     alreadyShown ? "The ad has been shown already." : "Another ad is on screen.");
    Raise(ad.events.opened);
    Raise(ad.events.impressionRecorded);
    Raise(ad.events.paid, 0, kNoCurrency);
    // Comes after the events are queued, because the move empties `ad`.
    showing = std::move(ad);
}

void HouseAds::CountDown(float seconds) {
    if (showing)
        showing->secondsLeft = std::max(showing->secondsLeft - seconds, 0.f);
}

void HouseAds::Click() {
    if (showing)
        Raise(showing->events.clicked);
}

void HouseAds::Close() {
    if (!showing)
        return;
    // Queued ahead of `closed`, so the reward arrives first. Closing after 3 of the 5 seconds
    // leaves 2 on the clock, and only `closed` is raised.
    if (showing->secondsLeft <= 0)
        Raise(showing->rewardEarned);
    Raise(showing->events.closed);
    showing.reset();
}

} // namespace platform
