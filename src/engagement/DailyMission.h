#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The board of five missions that pay two coins each, once in every local day. The day's state lives in the
/// stored settings alone, and the board only shows it.
class DailyMission : public engine::Component {
public:
    static inline engine::Handle<DailyMission> instance;

    engine::Handle<engine::Text> timerText, CoinsText;
    engine::Handle<engine::SceneObject> DailyTaskPanal, MainMenu;
    /// The marks of a mission that is done, and of one that is open.
    engine::Handle<engine::SceneObject> PinkCreateDesignImg, PinkWatchAd1Img, PinkWatchAd2Img,
        PinkWatchAd3Img;
    engine::Handle<engine::SceneObject> GrayCreateDesignImg, GrayWatchAd1Img, GrayWatchAd2Img,
        GrayWatchAd3Img;
    /// Buttons. The first text below a claim button is its label.
    engine::Handle<engine::SceneObject> PlayGameClaimBtn, CreaterPictureClaimBtn;
    engine::Handle<engine::SceneObject> WatchAdBtn, WatchAdBtn2, WatchAdBtn3;
    /// The slot that `AdsManager::ShowRewardedAdForCoin` pays.
    int TempAdNumber = 0;
    engine::Handle<engine::SceneObject> TempWatchAdBtn;

    void OpenDailyTaskPanal();
    void CloseDailyTaskPanal();

    /// Each pays only a mission that is done and not yet claimed.
    void PlayGameOnceReward();
    void CreateOnePicturReward();
    /// An open slot pays at once when an ad is loaded, without showing it.
    void WatchRewardedAd1() { WatchRewardedAd(1, WatchAdBtn); }
    void WatchRewardedAd2() { WatchRewardedAd(2, WatchAdBtn2); }
    void WatchRewardedAd3() { WatchRewardedAd(3, WatchAdBtn3); }

    void GiveCoin();
    /// Marks the slot as paid for today. The button may be null.
    void SetWatchAdBtn(int adNumber, engine::SceneObject* watchAdButton);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static double GetTimeUntilMidnight();
    static bool IsNewDay();
    static void DeleteDailyKeys();
    static void SaveCurrentDate();
    void CatchUpWithCalendar();
    void ResetButtons();
    void UpdateTimerDisplay();
    void ButtonInteractable();
    void WatchRewardedAd(int adNumber, engine::SceneObject* watchAdButton);

    /// Seconds until local midnight. In single precision, a day's worth of frames would drift by minutes.
    double countdownTime = 0;
};
