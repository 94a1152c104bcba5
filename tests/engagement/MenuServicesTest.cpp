/*
 * Tests what the main menu gets from outside: the app version, the notice, the tournament's end
 * and the links it opens. Connect points the game's configuration at the scripted server while the
 * game is being built, and the tests then change the replies and start requests from the menu or
 * through the managers. Settle finishes open requests and steps the frames in which their results
 * are taken up. Opened links are recorded, and the version received ends up in the stored
 * settings.
 */
#include "engagement/GamePlayHandler.h"

#include "engagement/NetworkAPIManager.h"
#include "engine/ui/Text.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/log/MemoryLog.h"
#include "platform/settings/StoredSettings.h"
#include "platform/url/RecordingUrlOpener.h"
#include "support/ScriptedServer.h"
#include "support/game/Game.h"

#include <gmock/gmock.h>

namespace {

using support::Reply;

constexpr const char* kVersionPath = "/api/v1/version/trimvale1";
constexpr const char* kNoticePath = "/get-message.php";

class MenuServices : public testing::Test {
protected:
    void Connect() {
        auto& config = platform::Get<platform::Config>();
        config.accountHost = config.secondHost = server.Host();
        config.restBaseUrl = server.Url("/");
        config.storeLink = "https://store.example/trimvale";
        config.secondGameAndroidLink = "https://store.example/second";
        config.privacyPolicyLink = "https://trimvale.example/privacy";
        server.TrustIn(platform::Get<platform::Http>());
    }

    void Settle() {
        // The replies must be in before the frames run, or the game would have nothing to act on.
        support::FinishRequests(platform::Get<platform::Http>());
        game.Step(2);
    }

    static const std::vector<std::string>& Opened() {
        return dynamic_cast<platform::RecordingUrlOpener&>(platform::Get<platform::UrlOpener>()).opened;
    }

    static std::string StoredVersion() {
        return platform::Get<platform::StoredSettings>().GetString("AppVersion");
    }

    // Must stay above the game, because Connect uses the server while the game is being
    // constructed.
    support::ScriptedServer server;
    support::Game game{{.provide = [this](platform::Services&) { Connect(); }}};
};

TEST(Versions, CompareNumberByNumber) {
    // Parts are compared as numbers, so 2 < 10 puts 1.2.9 before 1.10. A missing part counts as 0,
    // and so does x. Neither null nor a number too big for 32 bits beats a small version.
    const std::tuple<const char*, const char*, int> cases[] = {{"1.2", "1.2.0", 0}, {"1.2.9", "1.10", -1},
                                                               {"2.0", "1.9.9", 1}, {"1.x", "1.0", 0},
                                                               {"0.1", "null", 1},  {"1", "99999999999", 1}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(GamePlayHandler::CompareVersions(first, second), order) << first << " " << second;
}

TEST_F(MenuServices, ANewerVersionPutsTheUpdatePanelInTheMenusPlace) {
    server.On(kVersionPath, Reply::Ok(R"({"data":{"value":"99.0.1"}})"));
    game.WaitUntilShown("UpdatePanel");
    game.SaveFrame("update");
    EXPECT_EQ(StoredVersion(), R"("99.0.1")");
    EXPECT_FALSE(game.IsShown("MainMenuPage/Missions"));
    game.Tap("UpdatePanel/Update");
    EXPECT_THAT(Opened(), testing::ElementsAre("https://store.example/trimvale"));
    game.PressKey(engine::Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.IsShown("UpdatePanel"));

    // The panel now opens over the mission board, and closing it must not bring up the menu as
    // well.
    game.Tap("MainMenuPage/Missions");
    GamePlayHandler::instance->CheckUpdateRequired();
    game.Tap("UpdatePanel/NotNow");
    EXPECT_FALSE(game.IsShown("MainMenuPage/Missions")) << "the board is still open";
}

TEST_F(MenuServices, NoOtherVersionReplyAsksForAnUpdate) {
    // The cases share one game. The unreadable reply and the failure must leave the 0.0.0 of the
    // first case, while a reply without the value stores null, which asks for no update either.
    const std::pair<Reply, std::string> cases[] = {
        {Reply::Ok(R"({"data":{"value":"0.0.0"}})"), R"("0.0.0")"},
        {Reply::Ok("<html>"), R"("0.0.0")"},
        {Reply::Status(500, "Oops", R"({"message":"down for a trim"})"), R"("0.0.0")"},
        {Reply::Ok(R"({"data":7})"), "null"}};
    for (const auto& [reply, stored] : cases) {
        server.On(kVersionPath, reply);
        NetworkAPIManager::instance->CallGetAppVersion();
        Settle();
        EXPECT_EQ(StoredVersion(), stored);
        EXPECT_FALSE(game.IsShown("UpdatePanel"));
    }
    EXPECT_TRUE(game.Log().Contains("Error fetching app version: down for a trim"));
}

TEST_F(MenuServices, OnlyConfiguredLinksAreShown) {
    game.SaveFrame("menu-links");
    game.Tap("MainMenuPage/SecondGame");
    game.Tap("MainMenuPage/Privacy");
    EXPECT_THAT(Opened(),
                testing::ElementsAre("https://store.example/second", "https://trimvale.example/privacy"));
    EXPECT_FALSE(game.ShowsText("Website"));
}

TEST_F(MenuServices, TheNoticeCanBeClosedWhateverTheServerSays) {
    // Fifty thousand nested brackets could use up the stack of a reader that calls itself for each
    // level.
    const std::string nested = std::string(50'000, '[') + std::string(50'000, ']');
    const std::pair<Reply, std::string> cases[] = {{Reply::Ok(R"({"message":"Hello"})"), R"("Hello")"},
                                                   {Reply::Ok("\xff<html>"), "null"},
                                                   {Reply::Ok(R"({"message":)" + nested + "}"), "[["},
                                                   {Reply::Status(503, "Busy"), "Connection Timed Out!"},
                                                   {Reply::HangUp(), "Connection Timed Out!"}};
    for (const auto& [reply, shown] : cases) {
        server.On(kNoticePath, reply);
        game.Tap("MainMenuPage/Notice");
        game.WaitUntilShown("NoticePopUp/Okay");
        // The message is shown as JSON text, hence the quotes around Hello, and as null where no
        // message could be read.
        EXPECT_THAT(game.TextOf("NoticePopUp/Message"), testing::StartsWith(shown));
        EXPECT_EQ(game.TextOf("NoticePopUp/BuildNumber"), "Version " + engine::Application::Version());
        game.Tap("NoticePopUp/Okay");
    }
    game.Tap("MainMenuPage/Notice");
    game.WaitUntilShown("NoticePopUp/Okay");
    game.PressKey(engine::Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.IsShown("NoticePopUp"));

    // The reply is never released, so there is nothing to confirm yet, but Back still has to work.
    server.On(kNoticePath, Reply::Ok("{}").Held());
    game.Tap("MainMenuPage/Notice");
    game.SaveFrame("notice-loading");
    EXPECT_FALSE(game.IsShown("NoticePopUp/Okay"));
    game.Tap("NoticePopUp/Back");
    EXPECT_TRUE(game.IsShown("MainMenuPage/Notice"));
}

TEST_F(MenuServices, ALongNoticeOnceScrolledMustBeReadToItsEnd) {
    std::string message;
    // Forty times 20 characters makes 800, enough to need scrolling.
    for (int i = 0; i < 40; ++i)
        message += "Fresh towels today. ";
    server.On(kNoticePath, Reply::Ok(R"({"message":")" + message + R"("})"));
    game.Tap("MainMenuPage/Notice");
    game.WaitUntilShown("NoticePopUp/Okay");
    game.Step(3);
    game.SaveFrame("notice");
    const engine::SceneObject& okay = game.Find("NoticePopUp/Okay");
    const engine::Vec2 text = game.CenterOf(game.Find("MessageView"));
    // Before any scrolling the notice may be closed at once. One notch of the wheel locks the
    // button, and reaching the end frees it again.
    EXPECT_TRUE(game.CanTap(okay));
    game.Wheel(text, -1);
    EXPECT_FALSE(game.CanTap(okay));
    game.Wheel(text, -40);
    game.Wait(2);
    EXPECT_TRUE(game.CanTap(okay));
}

TEST_F(MenuServices, TheTournamentCountsDownOnlyToAWellFormedEnd) {
    GamePlayHandler& handler = *GamePlayHandler::instance;
    const auto lineFor = [&](const std::string& end) {
        server.On("/get-endtime.php", Reply::Ok(R"({"datetime":")" + end + R"("})"));
        // Earlier rounds used up time, so the clock is put back for each.
        game.Clock().Set(platform::ManualClock::kStart);
        handler.StartRoutine(handler.GetDataFromAPI());
        Settle();
        return handler.TournamentEndDate->text;
    };
    // These are a one-digit month, a 30 February, a T in place of the space, and a well-formed
    // time that has passed.
    for (const char* unusable :
         {"2025-3-16 15:04:05", "2026-02-30 10:00:00", "2025-03-16T15:04:05", "2020-01-01 00:00:00"})
        EXPECT_EQ(lineFor(unusable), "") << unusable;
    // The end is 2 days, 3 hours, 4 minutes and 6 seconds after kStart. The frames in Settle take
    // a fraction of a second and whole seconds are shown, which makes 5.
    EXPECT_EQ(lineFor("2025-03-16 15:04:06"), "Tournament will be end in 2D: 3H: 4M: 5S");
    game.Wait(1.1f);
    EXPECT_EQ(handler.TournamentEndDate->text, "Tournament will be end in 2D: 3H: 4M: 4S");
}

} // namespace
