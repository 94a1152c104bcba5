/*
 * Runs the game with HouseAds and LocalConsent as its services, and checks how AdsManager loads,
 * shows and pays for ads and when the consent form appears. Faults are planted in the services
 * through loadError and openError, and results are read from the log, the stored coins and the
 * music's volume. An ad has to load before it can be shown, so tests wait for CanShow where the
 * outcome depends on it.
 */
#include "engagement/AdsManager.h"

#include "engagement/DailyMission.h"
#include "platform/advertising/HouseAds.h"
#include "platform/consent/LocalConsent.h"
#include "platform/log/MemoryLog.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Music.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::HouseAds;
using support::Game;

// Reaches the service of the current game, so call it while a Game exists or from its provide
// hook.
HouseAds& House() {
    return dynamic_cast<HouseAds&>(platform::Get<platform::Advertising>());
}

float Volume(const Game& game) {
    return game.Pages().Music->MusicSource->volume;
}

TEST(Ads, FailedLoadsAreRetriedEverySevenSecondsInOneChain) {
    // The error is planted while the services are set up, so that the very first loads meet it.
    Game game({.provide = [](platform::Services&) { House().loadError = "no fill"; }});
    game.Wait(4);
    EXPECT_TRUE(game.Log().Contains("interstitial ad failed to load an ad with error : no fill"));
    for (int impatientTaps = 0; impatientTaps < 3; ++impatientTaps) {
        AdsManager::instance->LoadRewardedAd();
        game.Step(2);
    }
    game.Log().Clear();
    // Tries 7 seconds apart fit twice into this wait. If each of the three calls above had begun
    // its own chain, more errors would be logged.
    game.Wait(15);
    EXPECT_EQ(std::ranges::count(game.Log().Messages(platform::LogLevel::Error),
                                 "Rewarded ad failed to load an ad with error : no fill"),
              2);

    House().loadError.reset();
    EXPECT_FALSE(AdsManager::instance->CanShow());
    game.Wait(7);
    EXPECT_TRUE(AdsManager::instance->CanShow());
}

TEST(Ads, OnlyAnAdWatchedToItsEndPays) {
    Game game;
    AdsManager& ads = *AdsManager::instance;
    const auto& settings = platform::Get<platform::StoredSettings>();
    // Ties the payment to the second ad mission, so WatchAd2 becomes 1 along with the 2 coins.
    DailyMission::instance->TempAdNumber = 2;
    for (const bool patient : {false, true}) {
        game.WaitUntil([&] { return ads.CanShow(); });
        ads.ShowRewardedAdForCoin();
        EXPECT_FALSE(ads.CanShow());
        game.Wait(patient ? HouseAds::kSeconds + 0.2f : 2);
        game.SaveFrame(patient ? "ad-over" : "ad");
        game.Tap(patient ? "HouseAd/Continue" : "HouseAd/CloseAd");
        game.Step(3);
        EXPECT_FALSE(game.IsShown("HouseAd"));
        EXPECT_EQ(settings.GetInt("Coin"), patient ? 2 : 0);
        EXPECT_EQ(settings.GetInt("WatchAd2"), patient);
    }
    EXPECT_TRUE(game.ShowsText("You got 2 coin."));
    EXPECT_TRUE(game.Log().Contains("ad_impression_rewarded"));
}

TEST(Ads, MusicComesBackHoweverAnInterstitialEnds) {
    Game game;
    game.Wait(1);
    const float normal = Volume(game);
    AdsManager::instance->ShowInterstitialAd();
    game.Wait(1);
    EXPECT_EQ(Volume(game), 0);
    game.Tap("HouseAd/CloseAd");
    game.Wait(2);
    EXPECT_NEAR(Volume(game), normal, 0.01);

    House().openError = "broken";
    AdsManager::instance->ShowInterstitialAd();
    game.Wait(2);
    EXPECT_TRUE(
        game.Log().Contains("Interstitial ad failed to open full screen content with error : broken"));
    EXPECT_NEAR(Volume(game), normal, 0.01);
}

TEST(Ads, TheFirstManagerOutlivesTheScene) {
    Game game;
    game.WaitUntil([] { return AdsManager::instance->CanShow(); });
    const engine::Handle<AdsManager> first = AdsManager::instance;
    engine::Scenes::Load(engine::Scenes::ActiveIndex());
    game.Step(3);
    ASSERT_EQ(AdsManager::instance.Get(), first.Get());
    EXPECT_TRUE(first->CanShow());
    // No second manager may be left after the reload, not even an idle one.
    EXPECT_FALSE(engine::Scenes::FindObject(
        [&](engine::SceneObject& object) { return object.Get<AdsManager>() && &object != &first->Owner(); }));
}

TEST(Consent, TheFormIsShownOnceAndOnlyWhenRequired) {
    struct Case {
        bool required;
        platform::FormError loadError;
        int loaded, shown;
    };
    // Required consent loads two forms but shows one. A failed load counts as neither loaded nor
    // shown.
    for (const Case& c : {Case{false, {}, 0, 0}, Case{true, {}, 2, 1}, Case{true, "no form today", 0, 0}}) {
        // The service belongs to the game built in this round, so the pointer is good no longer
        // than that game.
        platform::LocalConsent* consent = nullptr;
        Game game({.provide = [&](platform::Services& services) {
            consent = &services.Provide<platform::Consent, platform::LocalConsent>();
            consent->required = c.required;
            consent->loadError = c.loadError;
        }});
        game.Wait(1);
        EXPECT_EQ(consent->lastRequest.debugSettings.geography,
                  platform::DebugGeography::EuropeanEconomicArea);
        EXPECT_EQ(consent->formsLoaded, c.loaded);
        EXPECT_EQ(consent->formsShown, c.shown);
        EXPECT_EQ(game.Log().Contains("no form today"), c.loadError.has_value());
    }
}

} // namespace
