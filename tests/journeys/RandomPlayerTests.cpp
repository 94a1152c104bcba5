// A player who knows nothing of the game: taps whatever is showing and anywhere else, drags, pinches and
// twists, presses back, types, resizes the window, while the server fails every so often. Whatever it does,
// no exception may escape (the harness fails the test on any that the engine logs), and the main menu must
// always be within reach of the back key.
//
// A short run is part of the usual suite. A long one is
//     TRIMVALE_RANDOM_FRAMES=200000 TRIMVALE_RANDOM_SEED=7 build/sanitize/journeys_tests
//         --gtest_filter='RandomPlayer.*'
// and prints the pages that it reached.

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "localbackend/HttpsServer.h"
#include "localbackend/Identity.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Scripts.h"
#include "platform/clock/Clock.h"
#include "platform/config/Config.h"
#include "platform/files/Folders.h"
#include "platform/http/Http.h"
#include "platform/log/MemoryLog.h"
#include "support/TempFolder.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>

using namespace engine;
using support::Game;

namespace {

std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    // Unset and empty both give the fallback. Otherwise the leading number is read, so 200x gives
    // 200, and text that starts with no number makes stoll throw.
    return text && *text ? std::stoll(text) : fallback;
}

/// The local server, except that now and then it fails: an error status, an empty or a garbled reply.
class FlakyBackend final : public platform::Service {
public:
    FlakyBackend(const std::filesystem::path& folder, const localbackend::Identity& identity,
                 std::uint32_t seed)
        : scripts(folder, platform::Get<platform::Clock>(), "1.0.0"), random(seed),
          server(identity, 8 << 20,
                 [this](const localbackend::Request& request) { return Answer(request); }) {}

    std::string Host() const {
        return fmt::format("{}:{}", localbackend::HttpsServer::kAddress, server.Port());
    }

    int Failures() const {
        const std::lock_guard lock(mutex);
        return failures;
    }

private:
    // One roll from 0 to 99 settles the reply: 0 to 4 is an error status, 5 to 8 an empty success,
    // 9 to 11 a scrap of HTML, 12 to 14 half of the real answer, and the rest go through
    // untouched. So 15 in 100 count as failures. The lock covers just the roll and the counter,
    // not the script's work.
    localbackend::Reply Answer(const localbackend::Request& request) {
        int roll = 0;
        {
            const std::lock_guard lock(mutex);
            roll = std::uniform_int_distribution(0, 99)(random);
            if (roll < 15)
                ++failures;
        }
        if (roll < 5)
            return {.body = "", .status = localbackend::Status::Failed};
        if (roll < 9)
            return {.body = "", .status = localbackend::Status::Ok};
        if (roll < 12)
            return {.body = "<html>busy</html>", .status = localbackend::Status::Ok};
        if (roll < 15) {
            // The script does run here, so whatever the request changes on the server is done even
            // though the player gets a broken reply. The three kinds of failure above never reach
            // it.
            localbackend::Reply reply = scripts.Answer(request);
            reply.body = reply.body.substr(0, reply.body.size() / 2);
            return reply;
        }
        return scripts.Answer(request);
    }

    localbackend::Scripts scripts;
    mutable std::mutex mutex;
    std::mt19937 random;
    int failures = 0;
    // Has to stay last: its handler uses the members above, so they must be built before it starts
    // and remain until it has stopped.
    localbackend::HttpsServer server;
};

void StartFlakyBackend(platform::Services& services, std::uint32_t seed) {
    const std::filesystem::path folder = localbackend::DataFolder();
    std::filesystem::create_directories(folder);
    const auto identity = localbackend::Identity::LoadOrCreate(folder);
    // The service comes first because its host holds the port, which the trusted origin and the
    // configuration below are built from.
    const std::string host = services.Provide<FlakyBackend>(folder, identity, seed).Host();
    const std::string origin = "https://" + host;
    platform::Get<platform::Http>().TrustOrigin(origin, {.caCertificate = identity.certificate,
                                                         .clientCertificate = identity.certificate,
                                                         .clientKey = identity.privateKey});
    auto& config = platform::Get<platform::Config>();
    // Both hosts, and the REST address too, lead to the one flaky server, and the key is taken
    // from the same identity that it was given.
    config.accountHost = config.secondHost = host;
    config.aesKey = identity.aesKey;
    config.restBaseUrl = origin + "/";
}

std::string PageName(ScreenType screen) {
    static const std::map<ScreenType, std::string> names{
        {ScreenType::MainMenu, "MainMenu"},
        {ScreenType::ChooseCharacter, "ChooseCharacter"},
        {ScreenType::CutHair, "CutHair"},
        {ScreenType::Competition, "Competition"},
        {ScreenType::Settings, "Settings"},
        {ScreenType::HowToPlay, "HowToPlay"},
        {ScreenType::Login, "Login"},
        {ScreenType::Register, "Register"},
        {ScreenType::ForgotPassword, "ForgotPassword"},
        {ScreenType::MyProfile, "MyProfile"},
        {ScreenType::RateUs, "RateUs"},
        {ScreenType::LoadingCharacterForCut, "LoadingCharacterForCut"},
        {ScreenType::DailyMission, "DailyMission"},
    };
    const auto found = names.find(screen);
    return found == names.end() ? fmt::format("Screen{}", static_cast<int>(screen)) : found->second;
}

/// Plays one game on a data folder of its own, and restarts it on the same folder when it quits.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed), seed(seed) { Start(); }

    // Ends the game while all other members are still alive; by default those declared after it
    // would go first.
    ~RandomPlayer() { game.reset(); }

    std::int64_t Frames() const { return frames; }
    const std::set<std::string>& Reached() const { return reached; }
    int Restarts() const { return restarts; }
    int HomeTrips() const { return homeTrips; }

    /// One thing a player might do.
    void Act() {
        // Like most players, it waits for a loading screen to finish.
        if (game->CurrentScreen() == ScreenType::LoadingCharacterForCut && Roll(10) != 0) {
            // Nine times in ten the loading is left alone for ten frames; otherwise the player
            // meddles with it like with any other page.
            game->Step(10);
            Notice();
            return;
        }
        // One roll against rising limits, so each share is the gap to the limit before: 38 in 100
        // tap a control, 10 tap anywhere, 14 drag, and the last 11 just wait. Moving a limit also
        // changes the share after it.
        const int roll = Roll(100);
        if (roll < 38)
            TapSomeControl();
        else if (roll < 48)
            Tap(Anywhere());
        else if (roll < 62)
            Drag();
        else if (roll < 67)
            TwoFingers();
        else if (roll < 71)
            game->Wheel(Anywhere(), static_cast<float>(Roll(7) - 3), Roll(2) == 0);
        else if (roll < 75)
            game->PressKey(Key::Escape);
        else if (roll < 85)
            TypeSomething();
        else if (roll < 87)
            ResizeWindow();
        else if (roll < 89)
            FillTheForm();
        else
            game->Step(1 + Roll(40));
        Notice();
        if (Application::IsQuitting())
            Restart();
    }

    /// Presses back until the main menu shows, as any player who is lost would.
    void GoHome() {
        ++homeTrips;
        // Being home is tested before each press, so a player who is already there presses
        // nothing. At 30 frames after each press, the way back may take some 360 frames. A press
        // that quits the game brings a fresh one, and the presses go on counting.
        for (int press = 0; press < 12; ++press) {
            if (AtMainMenu())
                return;
            game->PressKey(Key::Escape);
            game->Step(30);
            Notice();
            if (Application::IsQuitting())
                Restart();
        }
        // A failed ASSERT leaves this method only; the test has to look for it and stop by itself.
        ASSERT_TRUE(AtMainMenu()) << "seed " << seed << ", frame " << frames << ": the back key leaves the "
                                  << "player on " << PageName(game->CurrentScreen());
    }

private:
    // Gives 0 to below - 1, as the distribution includes both ends. Below must be at least 1, so
    // callers with a list have to rule out an empty one.
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
    float Unit() { return std::uniform_real_distribution(0.f, 1.f)(random); }

    void Start() {
        // Each restart adds one to the seed, so 7 is followed by 8 and 9: the games get different
        // numbers, yet the series can be repeated. The folder stays, and with it whatever earlier
        // games saved there.
        game = std::make_unique<Game>(
            support::HarnessOptions{.dataFolder = folder.Path(),
                                    .seed = seed + static_cast<std::uint32_t>(restarts),
                                    .provide = [this](platform::Services& services) {
                                        StartFlakyBackend(services, seed + restarts);
                                    }});
        Notice();
    }

    void Restart() {
        // The old game's frames are added while it still exists, because FramesSoFar relies on the
        // count starting again with the new one. The old game is destroyed before Start, as
        // assigning over it would build the new one on the same folder first.
        frames += Time::FrameCount();
        ++restarts;
        game.reset();
        Start();
    }

    bool AtMainMenu() const {
        // The list of pages doesn't speak for the intro, which keeps the menu's buttons out of
        // reach, so it is asked about separately.
        return game->ShownPages() == std::vector{ScreenType::MainMenu} && !game->IsShown("Intro");
    }

    void Notice() {
        const auto shown = game->ShownPages();
        for (const ScreenType screen : shown)
            reached.insert(PageName(screen));
        // Panels that open over a page.
        for (const char* panel : {"MissionBoard", "GalleryPanel", "ResultPage"})
            if (game->IsShown(panel))
                reached.insert(panel);
    }

    Vec2 Anywhere() {
        return {Unit() * static_cast<float>(Screen::Width()), Unit() * static_cast<float>(Screen::Height())};
    }

    void Tap(Vec2 at) {
        game->TapAt(at);
        game->Step(Roll(10));
    }

    void TapSomeControl() {
        std::vector<SceneObject*> controls;
        // The callback answers false for every object, so the search goes through them all while
        // the candidates are gathered. Exit is left out, or this would keep closing the game; a
        // tap at a random place may still hit it.
        Scenes::FindObject([&](SceneObject& object) {
            if (object.name != "Exit" && object.Get<Control>() && game->CanTap(object))
                controls.push_back(&object);
            return false;
        });
        if (controls.empty())
            return Tap(Anywhere());
        SceneObject* chosen = controls[static_cast<std::size_t>(Roll(static_cast<int>(controls.size())))];
        Tap(game->CenterOf(*chosen));
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Roll(3) == 0 ? Anywhere() : from + Vec2{Unit() - 0.5f, Unit() - 0.5f} * 300.f;
        game->Drag(from, to, 1 + Roll(20));
    }

    /// Both fingers land, move apart or together and round, and lift one after the other.
    void TwoFingers() {
        const Vec2 centre = Anywhere();
        // The turn is up to 1.5 radians either way and the growth between 0.5 and 2. Halfway
        // through a turn of 1 and a growth of 2, the arm stands at 0.5 radians and 1.5 times its
        // length.
        const float turn = (Unit() - 0.5f) * 3.f;
        const float grow = 0.5f + Unit() * 1.5f;
        const Vec2 arm{60 + Unit() * 100, 0};
        const auto at = [&](float progress, float side) {
            const float angle = turn * progress;
            const float scale = 1 + (grow - 1) * progress;
            const Vec2 turned{arm.x * std::cos(angle), arm.x * std::sin(angle)};
            return centre + side * scale * turned;
        };
        game->Press(at(0, 1), 1);
        game->Step();
        game->Press(at(0, -1), 2);
        const int steps = 2 + Roll(12);
        for (int i = 1; i <= steps; ++i) {
            const float progress = static_cast<float>(i) / static_cast<float>(steps);
            game->MoveTo(at(progress, 1), 1);
            game->MoveTo(at(progress, -1), 2);
            game->Step();
        }
        const bool firstLiftsFirst = Roll(2) == 0;
        // Finger 1 belongs to side 1 and finger 2 to side -1, whichever lifts first; mixing them
        // up would make the fingers jump. When the roll gives no frames in between, both lift
        // within the same one.
        game->Release(at(1, firstLiftsFirst ? 1 : -1), firstLiftsFirst ? 1 : 2);
        game->Step(Roll(3));
        game->Release(at(1, firstLiftsFirst ? -1 : 1), firstLiftsFirst ? 2 : 1);
        game->Step();
    }

    void TypeSomething() {
        if (!TextInput::Focused()) {
            static const Key keys[] = {Key::Enter, Key::Tab, Key::Backspace, Key::Space, Key::Left, Key::A};
            game->PressKey(keys[Roll(std::size(keys))]);
            return;
        }
        // A copy of the name, since the field may be gone by the time it is used below.
        const std::string field = TextInput::Focused()->Owner().name;
        static const std::vector<std::string> junk = {"",
                                                      " ",
                                                      "a",
                                                      "Ω≈ç√",
                                                      "'; DROP TABLE players; --",
                                                      "$#@fs*&%",
                                                      "@;",
                                                      std::string(300, 'x'),
                                                      "\xff\xfe",
                                                      "名前",
                                                      "%00",
                                                      "../../etc"};
        // 0 deletes up to 7 characters, 1 presses Tab or Enter, 2 adds junk to what is already
        // there, and 3 to 5 go on to a sensible answer.
        switch (Roll(6)) {
        case 0:
            for (int i = Roll(8); i > 0; --i)
                game->PressKey(Key::Backspace);
            return;
        case 1:
            game->PressKey(Roll(2) ? Key::Tab : Key::Enter);
            return;
        case 2:
            game->Type(junk[static_cast<std::size_t>(Roll(static_cast<int>(junk.size())))]);
            return;
        default:
            break;
        }
        // Sensible answers as often as not, so that accounts are made and pages behind them seen.
        game->PressKey(Key::End);
        // Each key takes a frame, in which a reply may close the page.
        for (int left = 400; left > 0 && TextInput::Focused() && !TextInput::Focused()->GetText().empty();
             --left)
            game->PressKey(Key::Backspace);
        game->Type(Sensible(field, Roll(4)));
    }

    /// Like a player who knows what the fields are for: fills each one that is showing sensibly.
    void FillTheForm() {
        std::vector<SceneObject*> fields;
        Scenes::FindObject([&](SceneObject& object) {
            if (object.Get<TextInput>() && game->CanTap(object))
                fields.push_back(&object);
            return false;
        });
        // One player for the whole form, so that name and mail address agree. With just four of
        // them, the same accounts come up again in later forms.
        const int player = Roll(4);
        for (SceneObject* field : fields) {
            if (!game->CanTap(*field))
                return;
            game->Tap(*field);
            if (!TextInput::Focused())
                return;
            game->PressKey(Key::End);
            // The limit of 400 ends the loop on a field that doesn't get empty, and is above the
            // 300 characters of the longest junk.
            for (int left = 400; left > 0 && TextInput::Focused() && !TextInput::Focused()->GetText().empty();
                 --left)
                game->PressKey(Key::Backspace);
            game->Type(Sensible(field->name, player));
        }
    }

    static std::string Sensible(const std::string& field, int player) {
        // Mail is looked for first, then the password, and any other field gets the player's name.
        // All four players share one password, so two password fields in a form agree.
        if (field.find("mail") != std::string::npos || field.find("Mail") != std::string::npos)
            return fmt::format("player{}@example.org", player);
        if (field.find("Pass") != std::string::npos)
            return "good-secret-1";
        return fmt::format("player{}", player);
    }

    void ResizeWindow() {
        static const Vec2i sizes[] = {{540, 960}, {1080, 2400}, {1200, 1600},
                                      {960, 540}, {320, 480},   {800, 800}};
        game->Resize(sizes[Roll(std::size(sizes))]);
    }

    support::TempFolder folder;
    std::unique_ptr<Game> game;
    std::mt19937 random;
    std::uint32_t seed;
    std::set<std::string> reached;
    std::int64_t frames = 0;
    int restarts = 0;
    int homeTrips = 0;

public:
    std::int64_t FramesSoFar() const { return frames + Time::FrameCount(); }
};

/// A run this long must see every page, and every panel that opens over one.
constexpr std::int64_t kLongRun = 100000;
// The names must match those from PageName, or the panel names in Notice; a name spelled otherwise
// would fail each long run.
constexpr const char* kEveryPage[] = {"MainMenu",       "ChooseCharacter", "LoadingCharacterForCut",
                                      "CutHair",        "ResultPage",      "Settings",
                                      "HowToPlay",      "Login",           "Register",
                                      "ForgotPassword", "MyProfile",       "Competition",
                                      "RateUs",         "MissionBoard",    "GalleryPanel"};

} // namespace

TEST(RandomPlayer, PlaysOnWhateverItDoesAndCanAlwaysGoHome) {
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("TRIMVALE_RANDOM_SEED", 20261229));
    const std::int64_t frames = FromEnvironment("TRIMVALE_RANDOM_FRAMES", 3000);
    RandomPlayer player(seed);
    std::int64_t nextTrip = 1500;
    while (player.FramesSoFar() < frames) {
        player.Act();
        if (player.FramesSoFar() >= nextTrip) {
            player.GoHome();
            if (testing::Test::HasFatalFailure())
                return;
            // The next trip comes 1500 to 4499 frames later: at frame 2000 it is set for 5500. It
            // is worked out from the frame count, so it uses up none of the player's rolls.
            nextTrip = player.FramesSoFar() + 1500 + static_cast<std::int64_t>(player.FramesSoFar() % 3000);
        }
    }
    player.GoHome();

    std::string pages;
    for (const std::string& page : player.Reached())
        pages += " " + page;
    std::cout << "Seed " << seed << ": " << player.FramesSoFar() << " frames, " << player.Restarts()
              << " restarts, " << player.HomeTrips() << " trips home; reached" << pages << "\n";
    // However short the run, the player gets about.
    EXPECT_GE(player.Reached().size(), 5u);
    if (frames < kLongRun)
        return;
    for (const char* page : kEveryPage)
        EXPECT_TRUE(player.Reached().contains(page)) << page << " was never reached";
}
