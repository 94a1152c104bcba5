#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <string>

namespace platform {

/// What happens to an ad once it is asked to show. Any of these may be left empty.
struct AdEvents {
    std::function<void(std::int64_t value, const std::string& currencyCode)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToOpen;
};

/// A loaded ad, good for one showing, which ends in either `closed` or `failedToOpen`. Destroying the object
/// destroys the ad; one that is on screen by then still plays to its end and raises its events.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// Read when the ad is shown.
    AdEvents events;

    virtual bool CanShow() const = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    /// `rewardEarned` runs at most once, before `closed`.
    virtual void Show(std::function<void()> rewardEarned) = 0;
};

/// The advertising network. Its requests carry nothing but the ad unit.
class Advertising : public Service {
public:
    /// The ad, or null and the reason.
    template <class Ad>
    using Loaded = std::function<void(std::unique_ptr<Ad> ad, const std::string& error)>;

    /// From now on completions and ad events arrive from `Poll`, whichever thread the network uses.
    virtual void RaiseEventsOnMainThread() = 0;
    virtual void Initialize(std::function<void()> completion) = 0;

    virtual void LoadInterstitial(const std::string& adUnit, Loaded<InterstitialAd> completion) = 0;
    virtual void LoadRewarded(const std::string& adUnit, Loaded<RewardedAd> completion) = 0;
};

} // namespace platform
