// What the owner of a design can do about how long it stays: delete it, lock it, or extend it by an ad.

#include "community/DesignItem.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "community/Competition.h"
#include "engagement/AdsManager.h"
#include "engagement/TimeLeft.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/log/Log.h"
#include "shell/Music.h"
#include "shell/Toast.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr const char* kLockedText = "Locked";

/// Only there do records carry their expiry and lock.
bool ShowingLibrary() {
    return white::pages->Competition->type == CompetitionPageType::MyLibrary;
}

// With a response this gives text such as "HTTP 404 Not Found"; without one, only the transport's
// own error is available.
std::string ErrorText(const platform::HttpResult& result) {
    const auto& response = result.response;
    return response ? fmt::format("HTTP {} {}", response->statusCode, response->statusMessage) : result.error;
}

} // namespace

// Each activation requests a new ad. The countdown is limited to the library because other pages
// carry no times: they would start it at 0, and that leads straight to ConfirmDelete.
void DesignItem::OnEnable() {
    LoadRewardedAd();
    if (ShowingLibrary())
        StartRoutine(UpdateCountdown(timeRemainingInSeconds));
}

void DesignItem::ShowOwnerControls(bool owned) {
    DeleteButton->SetActive(owned);
    WatchVideoBtn->SetActive(owned);
    countdownText->Owner().SetActive(owned);
    ToggleOnAndOffButton();
}

// In the library exactly one of the two objects is shown, depending on `Locked`; on other pages
// both are hidden.
void DesignItem::ToggleOnAndOffButton() {
    LockOn->SetActive(ShowingLibrary() && Locked != 1);
    LockOff->SetActive(ShowingLibrary() && Locked == 1);
}

// Counts down in its own copy of the time, once a second, and deletes the design when it reaches
// the end unlocked. For example, 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, shown as
// 01:01:01:01.
Routine DesignItem::UpdateCountdown(std::int64_t totalSeconds) {
    if (Locked == 1) {
        countdownText->text = kLockedText;
        co_return;
    }
    for (; totalSeconds > 0; --totalSeconds) {
        // LockImage changes `Locked` before the server answers, so the countdown stops at its next
        // step. The label is left for the answer to set.
        if (Locked == 1)
            co_return;
        const TimeLeft left(totalSeconds);
        countdownText->text = fmt::format("Deleting in: {:02}:{:02}:{:02}:{:02}", left.days, left.hours,
                                          left.minutes, left.seconds);
        co_await WaitForSeconds{1};
    }
    // A lock made during the last one-second wait is not seen by the loop, so it is checked once
    // more before deleting.
    if (Locked == 1)
        countdownText->text = kLockedText;
    else
        ConfirmDelete();
}

void DesignItem::Delete() {
    DeleteContents->SetActive(true);
}

void DesignItem::CancelDelete() {
    DeleteContents->SetActive(false);
}

// Reached from the confirmation and from an expired countdown. DeleteDesign ignores a card without
// a record and a record that may not be changed.
void DesignItem::ConfirmDelete() {
    white::pages->Competition->DeleteDesign(*this);
}

void DesignItem::LockImage() {
    Locked = 1;
    PostChange(PHPPaths::LockImage, {{"isLock", "1"}}, [this](bool stillShown) {
        // The card may show another design by now, whose buttons and label must not be touched.
        if (!stillShown)
            return;
        ToggleOnAndOffButton();
        countdownText->text = kLockedText;
    });
}

void DesignItem::UnlockLockImage() {
    Locked = 0;
    PostChange(PHPPaths::LockImage, {{"isLock", "0"}}, [this](bool stillShown) {
        if (!stillShown)
            return;
        ToggleOnAndOffButton();
        // The countdown ended when the design was locked, so the library is reloaded to get the
        // times again.
        RefreshLibrary();
    });
}

void DesignItem::ExtendDeleteTime() {
    PostChange(PHPPaths::ExtendExpiryTime, {}, [this](bool stillShown) {
        // Only the reload depends on the card still showing the design. The toast appears for each
        // accepted extension.
        if (stillShown)
            RefreshLibrary();
        white::pages->Toast->ShowToast("Success", "You locked the picture for next 7 days.");
    });
}

void DesignItem::PostChange(const char* script, std::vector<platform::HttpField> moreFields,
                            std::function<void(bool)> accepted) {
    moreFields.insert(moreFields.begin(), {"id", std::to_string(designID)});
    // Holding the record keeps it alive until the answer, so no other record can take its address
    // and pass for it in the comparison. A failed request is only logged, and `accepted` is not
    // called.
    const auto ended = [this, design = source,
                        accepted = std::move(accepted)](const platform::HttpResult& result) {
        if (result.IsSuccess())
            accepted(source == design);
        else
            platform::LogError("Error: {}", ErrorText(result));
    };
    // Not one of the tab's requests: the change must reach the server even if the player moves on at once.
    platform::Get<platform::Http>().Send(accounts::ScriptPost(script, std::move(moreFields)), Guard(ended));
}

void DesignItem::RefreshLibrary() {
    if (MyLibraryButton)
        MyLibraryButton->onClick();
}

void DesignItem::LoadRewardedAd() {
    // The old ad is dropped first, so CanShow is false until the new one has loaded.
    _rewardedAd.reset();
    const auto loaded = [this](std::unique_ptr<platform::RewardedAd> ad, const std::string& error) {
        if (!ad)
            return AdsManager::LogRewardedLoadFailure(error);
        AdsManager::instance->RegisterEventHandlers(*ad);
        _rewardedAd = std::move(ad);
    };
    platform::Get<platform::Advertising>().LoadRewarded(RewardedID, Guard(loaded));
}

void DesignItem::ShowAdforImageTimeExtension() {
    if (CanShow()) {
        white::pages->Music->ShowingRewardedAd(true);
        return ShowRewardedAd();
    }
    // With no ad ready, this tap only shows the toast and requests an ad for a later one.
    AdsManager::ShowNoAdToast();
    platform::LogInfo("Failed to get reward ad ready. loading reward for next call------- ");
    LoadRewardedAd();
}

void DesignItem::ShowRewardedAd() {
    if (!CanShow())
        return;
    // The reward belongs to the design that was shown when the ad began. If the card has since
    // been pooled or reused, GiveReward is not started, as it would extend whatever the card holds
    // now.
    _rewardedAd->Show(Guard([this, design = source] {
        if (source == design)
            StartRoutine(GiveReward());
    }));
}

Routine DesignItem::GiveReward() {
    co_await EndOfFrame{};
    white::pages->Music->RewardedAdComplete();
    ExtendDeleteTime();
}
