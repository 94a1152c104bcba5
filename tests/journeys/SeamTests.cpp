// Where one part of the game hands over to another: each test cuts through the real scenes, so that it fails
// when the call across is lost or made in the wrong order.
#include "engagement/RateUs.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "haircut/falling/HairFalls.h"
#include "haircut/falling/HairParticleSystem.h"
#include "platform/config/Config.h"
#include "platform/settings/StoredSettings.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

using namespace engine;
using support::Barber;

namespace {

constexpr Color32 kGreen{0, 200, 0, 255};
constexpr Rect kCap{0.3f, 0.7f, 0.4f, 0.08f}, kScalp{0.28f, 0.72f, 0.15f, 0.08f};
// Each lock's top is at 0.7, the cap's lower edge, so both hang from it: 0.4 + 0.3 and 0.6 + 0.1.
// Heights grow upwards, and a cut at 0.55 meets only the long lock, as the short one reaches down
// no further than 0.6.
constexpr Rect kLongLock{0.32f, 0.4f, 0.06f, 0.3f}, kShortLock{0.62f, 0.6f, 0.06f, 0.1f};

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

// Sends the account and REST calls to the test's own server, so `server` must outlive the game
// that was given these addresses.
void Connect(const support::ScriptedServer& server) {
    auto& config = platform::Get<platform::Config>();
    config.accountHost = config.secondHost = server.Host();
    config.restBaseUrl = server.Url("/");
    server.TrustIn(platform::Get<platform::Http>());
}

/// A customer with a cap of hair and two locks hanging from it, ready to be cut with the scissors.
void SeatWithLocks(Barber& game) {
    game.Dress(CharacterType::c3, {kCap, kLongLock, kShortLock}, kScalp, kGreen);
    game.Seat(CharacterType::c3);
    game.Take("Scissors");
}

TEST(Seams, StartingUpMakesTheDetectorsTablesLeavesTwoFingersOnAndAsksForTheVersionTwoSecondsLater) {
    support::ScriptedServer server;
    support::Game game({.provide = [&](platform::Services&) { Connect(server); }},
                       support::Game::Start::AtLoader);
    game.WaitUntil([] { return white::pages != nullptr; });
    EXPECT_NE(HairFalls::PixelTable, nullptr) << "the detector is made ready before any stroke";
    EXPECT_TRUE(Input::IsMultiTouchEnabled())
        << "the registry turns it off, then the haircut on for its twists";

    constexpr const char* kVersionPath = "/api/v1/version/trimvale1";
    // The two waits put the expected moment between 1.8 and 2.2 seconds. Requests are finished
    // before each look at the server, so that an empty list means nothing was sent, not that
    // something was still on its way.
    game.Wait(1.8f);
    support::FinishRequests(platform::Get<platform::Http>());
    EXPECT_TRUE(server.Requests(kVersionPath).empty());
    game.Wait(0.4f);
    support::FinishRequests(platform::Get<platform::Http>());
    EXPECT_EQ(server.Requests(kVersionPath).size(), 1u);
    game.Wait(3);
    support::FinishRequests(platform::Get<platform::Http>());
    EXPECT_EQ(server.Requests(kVersionPath).size(), 1u) << "once for each start";
}

// The undo ring must hold the hair as it is after the loose part has fallen; were it stored before, undoing a
// later stroke would bring the fallen lock back.
TEST(Seams, AFinishedStrokeDropsTheLooseHairBeforeItIsKeptForUndoAndIsThenCounted) {
    Barber game;
    SeatWithLocks(game);
    ASSERT_EQ(Stored().GetInt("DrawnCount"), 0);

    // The cut at 0.55 parts the lock, which spans 0.4 to 0.7. The sample at 0.45 lies below the
    // cut, where nothing joins it to the cap any more, and the one at 0.65 above it.
    game.Stroke({0.25f, 0.55f}, {0.45f, 0.55f});
    EXPECT_EQ(game.HairAt({0.35f, 0.45f}).a, 0) << "the end of the long lock fell";
    EXPECT_EQ(game.HairAt({0.35f, 0.65f}), kGreen);
    EXPECT_FALSE(game.Pages().HairParticleSystem->ActiveHairPieces.empty());
    EXPECT_EQ(Stored().GetInt("DrawnCount"), 1);

    game.Stroke({0.55f, 0.65f}, {0.75f, 0.65f});
    EXPECT_EQ(game.HairAt({0.65f, 0.62f}).a, 0);
    EXPECT_EQ(Stored().GetInt("DrawnCount"), 2);

    // Goes back to the picture kept after the first stroke, in which the short lock is uncut and
    // the long one has already lost its end.
    game.Tap("Undo");
    EXPECT_EQ(game.HairAt({0.65f, 0.62f}), kGreen) << "the short lock is whole again";
    EXPECT_EQ(game.HairAt({0.35f, 0.45f}).a, 0) << "the fallen end stays fallen";
    EXPECT_EQ(Stored().GetInt("DrawnCount"), 2) << "undoing counts nothing";
}

TEST(Seams, TheStrokeThatMakesTheCountDueBringsTheRatingPromptInPlaceOfTheMenu) {
    Barber game({.provide = [](platform::Services&) {
        // Asking is not yet due at 100; the stroke below raises the count to 101.
        Stored().SetInt("DrawnCount", 100);
        Stored().SetInt("ClickedLikeCount", 1);
    }});
    SeatWithLocks(game);
    EXPECT_FALSE(game.Pages().RateUs->NeedsToAskForRating());
    game.Stroke({0.25f, 0.55f}, {0.45f, 0.55f});
    // Leaves the front, so that finding the front again after the way back shows a real reset.
    game.Turn("RotateRight");
    ASSERT_TRUE(game.Pages().RateUs->NeedsToAskForRating());

    game.Tap("CutHairPage/TopBar/Back");
    game.WaitForScreen(ScreenType::RateUs);
    EXPECT_EQ(game.Pages().RateUs->From, ScreenType::MainMenu);
    EXPECT_EQ(game.Haircut().EditorSide, SideType::Front) << "the haircut is put away all the same";
    EXPECT_TRUE(game.Pages().HairParticleSystem->ActiveHairPieces.empty());

    // Nothing is tapped here: the prompt gives way to the menu by itself.
    game.Wait(5.5f);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    EXPECT_FALSE(game.Pages().RateUs->NeedsToAskForRating()) << "asked once only";
}

// Choosing a character marks the mission without saving at once: quitting must keep it.
TEST(Seams, StartingAHaircutCompletesTheDesignMissionEvenAfterAQuitAndItsCoinsReachTheHaircutAndTheServer) {
    support::ScriptedServer server;
    // Both games use this folder, so the second one reads what the first stored. The inner scope
    // ends the first game, which is the quit.
    const support::TempFolder folder;
    const support::HarnessOptions options{.dataFolder = folder.Path(), .provide = [&](platform::Services&) {
                                              Connect(server);
                                              Stored().SetString("Username", "ann");
                                          }};
    {
        Barber game(options);
        game.Tap("MainMenuPage/Missions");
        // Not to be claimed yet, as no character has been chosen.
        EXPECT_FALSE(game.CanTap(game.Find("CreateDesign/Claim")));
        game.Tap("MissionBoard/Back");
        game.Seat(CharacterType::WhiteFemale);
    }
    Barber game(options);
    game.Tap("MainMenuPage/Missions");
    game.Tap("CreateDesign/Claim");
    EXPECT_EQ(game.TextOf("CreateDesign/Claim"), "Claimed");
    EXPECT_EQ(Stored().GetInt("Coin"), 2);
    EXPECT_EQ(game.TextOf("MissionBoard/Coins"), "2");
    EXPECT_EQ(game.Haircut().CoinsCount->text, "2");

    support::FinishRequests(platform::Get<platform::Http>());
    const auto synced = server.Requests("updatecoins.php");
    // back() needs at least one request. The last one is checked because earlier syncs may carry
    // an older balance.
    ASSERT_FALSE(synced.empty());
    EXPECT_EQ(synced.back().Field("username"), "ann");
    EXPECT_EQ(synced.back().Field("coins"), "2");
}

} // namespace
