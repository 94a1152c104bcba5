// The game as scripts/kill-test drives it, on the data folder that TRIMVALE_STURDY_FOLDER names.
//
// SaveLoop.Play signs up with the local server and then, round after round, cuts, saves designs and uploads
// them while the settings are saved at every lift of the finger. Before each save it prints a line that
// starts with "saving", so that the script can kill it at that moment. TRIMVALE_STURDY_ROUNDS ends it after
// that many rounds (0, the default, never ends); with TRIMVALE_STURDY_FAILING=1 the folder cannot take what
// is written, and every save and upload must say so and never claim success.
//
// SaveLoop.Check then finds every file in the folder whole, and starts the game again on it.

#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Texture.h"
#include "localbackend/LocalBackend.h"
#include "platform/files/Files.h"
#include "platform/http/Http.h"
#include "platform/log/MemoryLog.h"
#include "platform/settings/FileSettings.h"
#include "support/game/Photographer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <iostream>

namespace fs = std::filesystem;
using support::Photographer;

namespace {

constexpr const char* kPassword = "clippers-at-dawn";

fs::path Folder() {
    const char* folder = std::getenv("TRIMVALE_STURDY_FOLDER");
    return folder ? fs::path(folder) : fs::path();
}

int FromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoi(text) : 0;
}

void Say(const std::string& line) {
    std::cout << line << std::endl;
}

class SaveLoop : public testing::Test {
protected:
    void SetUp() override {
        if (Folder().empty())
            GTEST_SKIP() << "scripts/kill-test runs these, on a folder of its choice";
    }

    void Go(Photographer& game, std::string_view button, ScreenType screen) {
        game.Tap(button);
        game.WaitForScreen(screen);
    }

    /// A new player for each start: the server keeps only so many designs for one.
    bool SignUp(Photographer& game) {
        const std::string name = fmt::format("kim{}", ::getpid());
        Go(game, "MainMenuPage/Profile", ScreenType::MyProfile);
        Go(game, "MyProfilePage/SignUp", ScreenType::Register);
        game.Fill("RegisterPage/Username", name);
        game.Fill("RegisterPage/Email", name + "@example.org");
        game.Fill("RegisterPage/Password", kPassword);
        Say("saving account");
        game.Tap("RegisterPage/SignUp");
        // The sign-up, then the log-in that follows it.
        for (int request = 0; request < 2; ++request) {
            game.Step();
            game.WaitUntil([] { return !platform::Get<platform::Http>().IsBusy(); });
            game.Wait(1);
        }
        const bool signedUp = game.CurrentScreen() == ScreenType::MyProfile;
        while (game.CurrentScreen() != ScreenType::MainMenu) {
            game.PressKey(engine::Key::Escape);
            game.Wait(0.5f);
        }
        return signedUp;
    }

    void PlayRounds(Photographer& game, int rounds, bool failing);
};

TEST_F(SaveLoop, Play) {
    const int rounds = FromEnvironment("TRIMVALE_STURDY_ROUNDS");
    const bool failing = FromEnvironment("TRIMVALE_STURDY_FAILING") == 1;
    Photographer game({.dataFolder = Folder(), .seed = static_cast<std::uint32_t>(::getpid())});
    Say("ready");
    try {
        PlayRounds(game, rounds, failing);
    } catch (const std::exception&) {
        // What the player saw, for the script's report.
        ADD_FAILURE() << "stuck on screen " << static_cast<int>(game.CurrentScreen());
        game.SaveFrame("stuck");
        for (const auto& line : game.Log().Lines())
            std::cerr << line.message << "\n";
        throw;
    }
}

void SaveLoop::PlayRounds(Photographer& game, int rounds, bool failing) {
    const bool signedUp = SignUp(game);
    if (failing)
        EXPECT_FALSE(signedUp) << "an account was said to be made on a server that can store nothing";
    else
        EXPECT_TRUE(signedUp) << "the local server turned the player away";

    int saved = 0, refused = 0, uploaded = 0, notUploaded = 0;
    const CharacterType characters[] = {CharacterType::WhiteFemale, CharacterType::AfroFemale,
                                        CharacterType::WhiteMale};
    for (int round = 0; rounds == 0 || round < rounds; ++round) {
        game.Seat(characters[round % 3]);
        game.Take("Scissors", 2);
        game.Stroke({0.1f, 0.3f + 0.02f * static_cast<float>(round % 10)}, {0.9f, 0.38f});
        game.Finish();
        // Designs are named by the second.
        game.Wait(1);
        for (const char* picture : {"BeforeAndAfter", "FourSides"}) {
            game.Tap(fmt::format("ResultPage/{}", picture));
            Say("saving design");
            game.Tap("ResultPage/Save");
            game.WaitUntil([&] {
                return game.ShowsText("Design saved successfully.") ||
                       game.ShowsText("Design failed to save");
            });
            (game.ShowsText("Design saved successfully.") ? saved : refused) += 1;
            game.Wait(3);
            if (!signedUp) {
                if (game.IsShown("ResultPage/ChooseAgain"))
                    game.Tap("ResultPage/ChooseAgain");
                game.Wait(0.5f);
                continue;
            }
            Say("saving upload");
            game.Tap("ResultPage/Upload");
            game.WaitUntil([&] { return !game.ShowsText("Kindly be patient"); });
            (game.TextOf("ResultPage/ResponseText").starts_with("Upload successful") ? uploaded
                                                                                     : notUploaded) += 1;
            game.Tap("ResultPage/ChooseAgain");
            game.Wait(0.5f);
        }
        game.Tap("ResultPage/Back");
        game.Wait(1);
        game.Leave();
        Say(fmt::format("round {} saved {} refused {} uploaded {} not uploaded {}", round, saved, refused,
                        uploaded, notUploaded));
    }
    if (failing) {
        EXPECT_EQ(saved, 0) << "a design was said to be saved in a folder that takes nothing";
        EXPECT_GT(refused, 0);
    }
    // Settings that were not said to fail are on the disk as they are in the game.
    auto& settings = dynamic_cast<platform::FileSettings&>(platform::Get<platform::StoredSettings>());
    if (!settings.Save()) {
        EXPECT_TRUE(failing) << "the settings could not be saved";
    } else {
        const auto stored = platform::ReadFile(Folder() / "data" / "settings.json");
        ASSERT_TRUE(stored) << "the settings were said to be saved, and there is no file";
        EXPECT_EQ(platform::FileSettings::Parse(platform::AsText(*stored)), settings.All());
    }
}

/// What SQLite says of the database: "ok" when it is whole.
std::string IntegrityOf(const fs::path& file) {
    sqlite3* connection = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return verdict;
}

TEST_F(SaveLoop, Check) {
    int files = 0, partial = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
        if (!entry.is_regular_file())
            continue;
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        SCOPED_TRACE(path.string());
        if (name.starts_with(".partial-")) {
            ++partial;
            continue;
        }
        ++files;
        EXPECT_FALSE(name.ends_with(".damaged")) << "the game found a damaged file";
        const auto bytes = platform::ReadFile(path);
        ASSERT_TRUE(bytes);
        const std::string extension = path.extension().string();
        if (extension == ".png" || extension == ".jpg") {
            engine::Texture picture;
            EXPECT_TRUE(engine::DecodeImage(*bytes, picture)) << "a picture that does not decode";
        } else if (name == "settings.json") {
            EXPECT_TRUE(platform::FileSettings::Parse(platform::AsText(*bytes)))
                << "the settings are damaged";
        } else if (extension == ".sqlite" || extension == ".db") {
            EXPECT_EQ(IntegrityOf(path), "ok");
        }
    }
    Say(fmt::format("checked {} files; {} partial files left by the kill", files, partial));

    // And the game starts on it as if nothing had happened.
    Photographer game({.dataFolder = Folder()});
    game.OpenGallery();
    EXPECT_FALSE(game.Log().Contains("damaged"));
    EXPECT_FALSE(game.Log().Contains("could not start"));
}

} // namespace
