#include "accounts/AccountManager.h"
#include "accounts/protocol/AS_Methods.h"
#include "platform/files/Files.h"
#include "platform/log/MemoryLog.h"
#include "support/TempFolder.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

namespace {

using support::Game;

constexpr const char* kPassword = "curls-and-clippers";

class AccountJourney : public testing::Test {
protected:
    void Launch() {
        Quit();
        game.emplace(support::HarnessOptions{.dataFolder = folder.Path()});
    }

    /// No run may leave the password, or the value sent for it, in the log or in any file.
    void Quit() {
        const std::string secrets[] = {kPassword, AS_Methods::Hash(kPassword)};
        for (const std::string& secret : secrets)
            EXPECT_FALSE(game && game->Log().Contains(secret));
        game.reset();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            const platform::Bytes content = platform::ReadFile(entry.path()).value_or(platform::Bytes{});
            for (const std::string& secret : secrets)
                EXPECT_EQ(platform::AsText(content).find(secret), std::string::npos) << entry.path();
        }
    }

    void Go(std::string_view button, ScreenType screen) {
        game->Tap(button);
        game->WaitForScreen(screen);
    }

    void SignUp() {
        Go("MainMenuPage/Profile", ScreenType::MyProfile);
        game->SaveFrame("profile-guest");
        Go("MyProfilePage/SignUp", ScreenType::Register);
        game->Fill("RegisterPage/Username", "ann.lee");
        game->Fill("RegisterPage/Email", "ann@example.org");
        game->Fill("RegisterPage/Password", kPassword);
        game->SaveFrame("sign-up");
        Go("RegisterPage/SignUp", ScreenType::MyProfile);
        EXPECT_EQ(game->TextOf("MyProfilePage/Name"), "ann.lee");
        game->SaveFrame("profile");
        Go("MyProfilePage/Back", ScreenType::MainMenu);
    }

    /// From the profile page.
    bool LogIn(const std::string& password) {
        Go("MyProfilePage/LogIn", ScreenType::Login);
        game->SaveFrame("log-in");
        game->Fill("LoginPage/Username", "ann.lee");
        game->Fill("LoginPage/Password", password);
        game->Tap("LoginPage/LogIn");
        game->WaitUntil([&] { return !Manager().tryingToLogin; });
        if (game->ShowsText("Login failed. Please try again."))
            game->Tap("LoginPage/Back");
        game->WaitForScreen(ScreenType::MyProfile);
        return Manager().isLoggedIn;
    }

    AccountManager& Manager() { return *game->Pages().AccountManager; }

    support::TempFolder folder;
    std::optional<Game> game;
};

TEST_F(AccountJourney, FromSignUpToDeletion) {
    Launch();
    SignUp();

    Launch();
    EXPECT_EQ(Manager().username, "ann.lee");
    EXPECT_FALSE(Manager().isLoggedIn);
    Go("MainMenuPage/Profile", ScreenType::MyProfile);
    EXPECT_FALSE(LogIn("not-the-password"));
    ASSERT_TRUE(LogIn(kPassword));

    Go("MyProfilePage/LogOut", ScreenType::MainMenu);
    Go("MainMenuPage/Community", ScreenType::Login);
    Go("LoginPage/Back", ScreenType::MainMenu);

    Go("MainMenuPage/Profile", ScreenType::MyProfile);
    ASSERT_TRUE(LogIn(kPassword));
    game->Tap("MyProfilePage/DeleteAccount");
    game->SaveFrame("delete-account");
    game->Tap("DialogBox/Yes");
    game->WaitUntilShown("MyProfilePage/GuestNote");
    EXPECT_FALSE(LogIn(kPassword));
    Quit();
}

} // namespace
