/*
 * Runs the daily mission board from flags, a date and a coin balance in the stored settings. A
 * countdown to local midnight prompts a date check, and a changed date wipes the flags and opens
 * the missions again. Claims and ad slots pay through GiveCoin and record themselves as flags.
 * ButtonInteractable redraws everything from those flags, so a flag has to be written before the
 * redraw that should show it.
 */
#include "engagement/DailyMission.h"

#include "accounts/StoredKeys.h"
#include "engagement/AdsManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "platform/clock/Calendar.h"
#include "platform/settings/StoredSettings.h"
#include "shell/pages.h"

#include <fmt/core.h>

using namespace engine;
using accounts::key::kCoin;

namespace {

constexpr const char* savedDateKey = "SavedDate";
constexpr int kReward = 2;
constexpr int kSlots = 3;

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

bool IsSet(std::string_view flag) {
    // Only 1 counts as set, which is the value that TryClaim and SetWatchAdBtn write.
    return Stored().GetInt(flag) == 1;
}

/// A mission that is done first and claimed afterwards.
struct Mission {
    const char* doneKey;
    const char* claimedKey;

    bool IsDone() const { return IsSet(doneKey); }
    bool IsClaimed() const { return IsSet(claimedKey); }
    bool CanClaim() const { return IsDone() && !IsClaimed(); }

    // The claimed flag is written before the caller pays, so a second tap finds it set and earns
    // nothing.
    bool TryClaim() const {
        if (!CanClaim())
            return false;
        Stored().SetInt(claimedKey, 1);
        return true;
    }
};

// These names are the stored keys themselves, so renaming one loses the state saved under it.
constexpr Mission kPlayOnce{"PlayGameOnce", "PlayGameOnceRewardClaimed"};
constexpr Mission kCreateDesign{"CreateOneDesign", "CreateOneDesignRewardClaimed"};

std::string SlotKey(int adNumber) {
    return fmt::format("WatchAd{}", adNumber);
}

std::string Today() {
    return platform::FormatTime(platform::Get<platform::Clock>().LocalNow(), "%Y-%m-%d");
}

void SetClickable(const SceneObject& button, bool clickable) {
    button.Get<Button>()->interactable = clickable;
}

// Clickable and claimed are separate because a mission not yet done has a dead button that still
// offers the claim.
void ShowClaim(const SceneObject& button, bool clickable, bool claimed) {
    SetClickable(button, clickable);
    // The amount in this label is plain text and has to be changed along with kReward.
    button.GetInChildren<Text>()->text = claimed ? "Claimed" : "Claim 2 Coin";
}

void ShowMark(SceneObject& doneMark, SceneObject& openMark, bool done) {
    doneMark.SetActive(done);
    openMark.SetActive(!done);
}

void ShowSlot(int adNumber, const SceneObject& button, SceneObject& doneMark, SceneObject& openMark) {
    const bool paid = IsSet(SlotKey(adNumber));
    SetClickable(button, !paid);
    ShowMark(doneMark, openMark, paid);
}

} // namespace

void DailyMission::OnCreate() {
    instance = this;
    CatchUpWithCalendar();
}

void DailyMission::OnFrame() {
    countdownTime -= Time::Delta();
    // Catching up also restarts the countdown. If it ran out 0.2 seconds before midnight, the date
    // is still the same, the countdown becomes 0.2, and the check soon runs again.
    if (countdownTime <= 0)
        CatchUpWithCalendar();
    if (DailyTaskPanal->IsActiveSelf())
        UpdateTimerDisplay();
}

void DailyMission::CatchUpWithCalendar() {
    countdownTime = GetTimeUntilMidnight();
    // The countdown may end early, as when the clock is put back. Only the date says that a day is over.
    if (!IsNewDay())
        return;
    DeleteDailyKeys();
    // The play mission counts as done from the start of the day. This must follow the deletion,
    // which clears the same key.
    Stored().SetInt(kPlayOnce.doneKey, 1);
    ResetButtons();
    // The date goes in last, so a reset cut short before this point is repeated at the next check.
    SaveCurrentDate();
}

double DailyMission::GetTimeUntilMidnight() {
    // At 22:30:00 this gives 5400 seconds.
    const auto now = platform::Get<platform::Clock>().LocalNow();
    return std::chrono::duration<double>(platform::NextMidnight(now) - now).count();
}

bool DailyMission::IsNewDay() {
    // Any difference counts, so a first run with no saved date starts a new day too.
    return Stored().GetString(savedDateKey) != Today();
}

void DailyMission::SaveCurrentDate() {
    Stored().SetString(savedDateKey, Today());
}

void DailyMission::DeleteDailyKeys() {
    for (const char* key :
         {kPlayOnce.doneKey, kCreateDesign.doneKey, kPlayOnce.claimedKey, kCreateDesign.claimedKey})
        Stored().DeleteKey(key);
    for (int adNumber = 1; adNumber <= kSlots; ++adNumber)
        Stored().DeleteKey(SlotKey(adNumber));
}

void DailyMission::UpdateTimerDisplay() {
    // The cast drops the fraction: 3725.9 becomes 3725 and shows as 01:02:05.
    const auto seconds = static_cast<int>(countdownTime);
    timerText->text =
        fmt::format("Remaining Time: {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyMission::ResetButtons() {
    // With the day's flags gone, showing them is all the resetting that the buttons need.
    ButtonInteractable();
}

void DailyMission::ButtonInteractable() {
    // Each reset marks the play mission as done, so here "cannot be claimed" stands for "claimed"
    // in the label.
    ShowClaim(*PlayGameClaimBtn, kPlayOnce.CanClaim(), !kPlayOnce.CanClaim());
    ShowClaim(*CreaterPictureClaimBtn, kCreateDesign.CanClaim(), kCreateDesign.IsClaimed());
    ShowMark(*PinkCreateDesignImg, *GrayCreateDesignImg, kCreateDesign.IsDone() || kCreateDesign.IsClaimed());
    ShowSlot(1, *WatchAdBtn, *PinkWatchAd1Img, *GrayWatchAd1Img);
    ShowSlot(2, *WatchAdBtn2, *PinkWatchAd2Img, *GrayWatchAd2Img);
    ShowSlot(3, *WatchAdBtn3, *PinkWatchAd3Img, *GrayWatchAd3Img);
}

void DailyMission::OpenDailyTaskPanal() {
    CoinsText->text = std::to_string(Stored().GetInt(kCoin));
    MainMenu->SetActive(false);
    DailyTaskPanal->SetActive(true);
    // OnFrame refreshes the timer only while the panel is active, so its text may be old when the
    // panel opens.
    UpdateTimerDisplay();
    ButtonInteractable();
}

void DailyMission::CloseDailyTaskPanal() {
    DailyTaskPanal->SetActive(false);
    MainMenu->SetActive(true);
}

void DailyMission::PlayGameOnceReward() {
    if (kPlayOnce.TryClaim())
        GiveCoin();
}

void DailyMission::CreateOnePicturReward() {
    if (kCreateDesign.TryClaim())
        GiveCoin();
}

// Pays without looking at any flag, so the caller must have checked its own. The sum stops at the
// largest int: a balance of 2147483646 is first lowered to 2147483645 and ends at 2147483647,
// while 10 simply becomes 12.
void DailyMission::GiveCoin() {
    // The balance may come from the server, and so be anything.
    const int Coins = std::min(Stored().GetInt(kCoin), std::numeric_limits<int>::max() - kReward) + kReward;
    Stored().SetInt(kCoin, Coins);
    CutHair& haircut = *white::pages->CutHair;
    CoinsText->text = haircut.CoinsCount->text = std::to_string(Coins);
    haircut.UpdateCoins();
    ButtonInteractable();
}

void DailyMission::WatchRewardedAd(int adNumber, SceneObject* watchAdButton) {
    if (IsSet(SlotKey(adNumber)))
        return;
    if (AdsManager::instance->CanShow()) {
        GiveCoin();
        SetWatchAdBtn(adNumber, watchAdButton);
    } else {
        AdsManager::ShowNoAdToast();
        // Starts a fresh load at once, without waiting for a pending retry, so that a later tap
        // may find an ad.
        AdsManager::instance->LoadRewardedAd();
    }
}

// `adNumber` must be from 1 to 3, since only those slots are drawn and wiped at the day's end. The
// redraw already disables the board's own button, and the last step covers whichever button was
// passed in.
void DailyMission::SetWatchAdBtn(int adNumber, SceneObject* watchAdButton) {
    Stored().SetInt(SlotKey(adNumber), 1);
    ButtonInteractable();
    if (watchAdButton)
        SetClickable(*watchAdButton, false);
}
