/*
 * Sends a running game from its settings page back to the menu with two stored counters planted,
 * and checks which screen comes up. The tests then let time pass to see when the rating screen
 * leaves by itself.
 */
#include "engagement/RateUs.h"

#include "platform/settings/StoredSettings.h"
#include "shell/GameController.h"
#include "support/TempFolder.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

namespace {

using support::Game;

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

ScreenType ReturnToMenu(Game& game, int strokes, int likes) {
    game.Pages().GameController->GoTo(ScreenType::Settings);
    game.WaitForScreen(ScreenType::Settings);
    // Written while Settings is open, so the choice made on the way out sees them.
    Stored().SetInt("DrawnCount", strokes);
    Stored().SetInt("ClickedLikeCount", likes);
    game.Tap("SettingsPage/Back");
    game.WaitForScreen(game.CurrentScreen());
    return game.CurrentScreen();
}

TEST(RateUs, AppearsExactlyOnceWhenDue) {
    const support::TempFolder folder;
    {
        Game game({.dataFolder = folder.Path()});
        // 100 strokes fall short, and so do 101 without a like; 101 with one like are enough.
        EXPECT_EQ(ReturnToMenu(game, 100, 1), ScreenType::MainMenu);
        EXPECT_EQ(ReturnToMenu(game, 101, 0), ScreenType::MainMenu);
        ASSERT_EQ(ReturnToMenu(game, 101, 1), ScreenType::RateUs);
        game.Wait(4.5f);
        game.SaveFrame("rating");
        EXPECT_EQ(game.CurrentScreen(), ScreenType::RateUs);
        EXPECT_EQ(Stored().GetInt("CanAskForRatingAgain", 1), 0);
        game.Wait(1);
        EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
        // With the flag back at 1 and the same data folder, the next game must still not ask.
        Stored().SetInt("CanAskForRatingAgain", 1);
    }
    Game game({.dataFolder = folder.Path()});
    EXPECT_EQ(ReturnToMenu(game, 500, 5), ScreenType::MainMenu);
}

TEST(RateUs, LeavingEarlyCallsOffTheTimedReturn) {
    Game game;
    ASSERT_EQ(ReturnToMenu(game, 101, 1), ScreenType::RateUs);
    game.Tap("RateUsPage/Back");
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    game.Pages().GameController->GoTo(ScreenType::Settings);
    // Six seconds outlast the timed return, which would otherwise replace Settings with the menu.
    game.Wait(6);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::Settings);
}

} // namespace
