/*
 * Takes the mission board through claims, restarts and midnight, with a clock that the tests move.
 * Start builds a new game on the same data folder, so the claims and coins stored by one game are
 * what the next one reads. A claim needs its mission done and not yet claimed that day, and pays 2
 * coins; the sums checked in the tests follow from that.
 */
#include "engagement/DailyMission.h"

#include "engagement/AdsManager.h"
#include "platform/clock/ManualClock.h"
#include "platform/settings/StoredSettings.h"
#include "support/TempFolder.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using support::Game;

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

platform::ManualClock& Calendar() {
    return dynamic_cast<platform::ManualClock&>(platform::Get<platform::Clock>());
}

class DailyMissionTest : public testing::Test {
protected:
    /// Starts the game that long after noon on the first day, and opens the board.
    void Start(std::chrono::seconds later = 0s) {
        game.reset();
        game.emplace(support::HarnessOptions{
            .dataFolder = folder.Path(), .provide = [=](platform::Services&) { Calendar().Advance(later); }});
        game->Tap("MainMenuPage/Missions");
    }

    bool CanClaim(const std::string& mission) { return game->CanTap(game->Find(mission + "/Claim")); }

    // Without a loaded ad the claim ends in "No ad available", so this waits for one first.
    void ClaimAdBonus(const std::string& slot) {
        game->WaitUntil([] { return AdsManager::instance->CanShow(); });
        game->Tap(slot + "/Claim");
    }

    // Declared before the game, so that it outlives the game that stores its data there.
    support::TempFolder folder;
    std::optional<Game> game;
};

TEST_F(DailyMissionTest, PaysOnlyWhatIsDoneAndUnclaimed) {
    Start();
    game->SaveFrame("missions");
    EXPECT_FALSE(CanClaim("CreateDesign"));
    game->Tap("WatchAd1/Claim");
    EXPECT_TRUE(game->ShowsText("No ad available"));
    game->Tap("PlayOnce/Claim");
    EXPECT_EQ(game->TextOf("PlayOnce/Claim"), "Claimed");
    ClaimAdBonus("WatchAd1");
    EXPECT_TRUE(game->IsShown("WatchAd1/Done"));
    EXPECT_FALSE(game->IsShown("HouseAd"));

    // These calls go past the buttons. Two of the missions are claimed and no design has been
    // made, so the coins stay at 2 + 2.
    DailyMission::instance->PlayGameOnceReward();
    DailyMission::instance->CreateOnePicturReward();
    DailyMission::instance->WatchRewardedAd1();
    EXPECT_EQ(game->TextOf("MissionBoard/Coins"), "4");

    game->Tap("MissionBoard/Back");
    EXPECT_EQ(game->TextOf("MainMenuPage/Coins"), "4");
    Stored().SetInt("CreateOneDesign", 1);
    game->Tap("MainMenuPage/Missions");
    game->Tap("CreateDesign/Claim");
    EXPECT_EQ(Stored().GetInt("Coin"), 6);
    game->Wait(5);
    game->SaveFrame("missions-claimed");
}

TEST_F(DailyMissionTest, ClaimsOutlastARestartButNotTheDay) {
    Start();
    game->Tap("PlayOnce/Claim");
    ClaimAdBonus("WatchAd3");

    // Noon and 11 hours is 23:00 on the same day; the 13 hours below make it 01:00 on the next.
    Start(11h);
    EXPECT_FALSE(CanClaim("PlayOnce"));
    EXPECT_FALSE(CanClaim("WatchAd3"));
    EXPECT_TRUE(CanClaim("WatchAd2"));

    Start(13h);
    EXPECT_TRUE(CanClaim("PlayOnce"));
    EXPECT_TRUE(CanClaim("WatchAd3"));
    EXPECT_EQ(Stored().GetInt("Coin"), 4);
}

TEST_F(DailyMissionTest, ResetsAtMidnightAndOnlyWhenTheDateHasChanged) {
    Start(12h - 10s);
    EXPECT_TRUE(game->ShowsText("Remaining Time: 00:00:0"));
    Stored().SetInt("CreateOneDesign", 1);
    game->Tap("PlayOnce/Claim");

    // The countdown began with about 10 seconds left. With the clock put back to about 23:59:40,
    // 11 more seconds run it out at 23:59:51, and the 10 after that cross midnight.
    Calendar().Advance(-10s);
    game->Wait(11);
    EXPECT_FALSE(CanClaim("PlayOnce")) << "the countdown ran out, but it is still the same day";
    EXPECT_TRUE(CanClaim("CreateDesign"));

    game->Wait(10);
    EXPECT_TRUE(game->ShowsText("Remaining Time: 23:59:5"));
    EXPECT_FALSE(CanClaim("CreateDesign"));
    EXPECT_EQ(game->TextOf("PlayOnce/Claim"), "Claim 2 Coin");
    game->Tap("PlayOnce/Claim");

    Start(13h);
    EXPECT_FALSE(CanClaim("PlayOnce"));
    EXPECT_EQ(Stored().GetInt("Coin"), 4);
}

} // namespace
