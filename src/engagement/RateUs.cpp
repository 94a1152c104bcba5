#include "engagement/RateUs.h"

#include "engine/scene/SceneObject.h"
#include "platform/clock/Clock.h"
#include "platform/settings/StoredSettings.h"
#include "shell/GameController.h"
#include "shell/pages.h"

using namespace engine;
using platform::StoredSettings;

namespace {

constexpr const char* kCanAskKey = "CanAskForRatingAgain";
constexpr const char* kRatedKey = "Data_RatedGame";

constexpr int kStrokesBeforeAsking = 100;
constexpr float kSecondsUntilRequested = 2;
constexpr float kSecondsShown = 5;
constexpr float kSecondsAfterRating = 1;
constexpr int kSecondsUntilLater = 600;

} // namespace

bool RateUs::NeedsToAskForRating() {
    const auto& settings = platform::Get<StoredSettings>();
    return settings.GetInt("DrawnCount") > kStrokesBeforeAsking &&
           settings.GetInt(kClickedLikeCountKey) > 0 && settings.GetInt(kCanAskKey, 1) == 1 &&
           settings.GetString(kRatedKey, "0") != "1";
}

void RateUs::toggled(bool on) {
    if (!on)
        return;
    RateUsButton->SetActive(false);
    LaterButton->SetActive(false);
    auto& settings = platform::Get<StoredSettings>();
    settings.SetString(kRatedKey, "1");
    settings.Save();
    StartRoutine(RequestRating(kSecondsUntilRequested));
    StartRoutine(GoBack(kSecondsShown));
}

void RateUs::RateUsClick() {
    Requested();
    StartRoutine(GoBack(kSecondsAfterRating));
}

void RateUs::LaterClick() {
    auto& settings = platform::Get<StoredSettings>();
    settings.SetInt(kClickedLikeCountKey, CurrentSecondsSince2010() + kSecondsUntilLater);
    settings.Save();
    StopAllRoutines();
    white::pages->GameController->GoTo(From);
}

void RateUs::Requested() {
    auto& settings = platform::Get<StoredSettings>();
    settings.SetInt(kCanAskKey, 0);
    settings.Save();
}

int RateUs::CurrentSecondsSince2010() {
    using namespace std::chrono;
    constexpr sys_days kStart = 2010y / January / 1;
    return static_cast<int>(
        duration_cast<seconds>(platform::Get<platform::Clock>().UtcNow() - kStart).count());
}

Routine RateUs::RequestRating(float after) {
    co_await WaitForSeconds{after};
    Requested();
}

Routine RateUs::GoBack(float after) {
    co_await WaitForSeconds{after};
    // A second way back would fetch the player from wherever they had gone by then.
    StopAllRoutines();
    white::pages->GameController->GoTo(From);
}
