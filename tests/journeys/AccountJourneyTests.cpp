/*
 * Takes one account through its whole life against the local server: sign-up, uploads up to the
 * limit, a profile picture, a restart, failed and successful logins, and deletion. The game can be
 * closed and started again over the same folder, which is how the test tells stored state from
 * state in memory. Helpers move between pages and expect to start on a certain one, so their order
 * matters. Closing a run also searches its log and files for the password.
 */
#include "accounts/AccountManager.h"
#include "accounts/protocol/AS_Methods.h"
#include "accounts/screens/MyProfile.h"
#include "engine/ui/Image.h"
#include "localbackend/LocalBackend.h"
#include "platform/files/Files.h"
#include "platform/log/MemoryLog.h"
#include "platform/picker/DesktopImagePicker.h"
#include "support/TempFolder.h"
#include "support/game/Photographer.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kPassword = "curls-and-clippers";

class AccountJourney : public testing::Test {
protected:
    // Closes the run before it, if there is one, and starts anew on the same folder, so accounts
    // and settings carry over.
    void Launch() {
        Quit();
        game.emplace(support::HarnessOptions{.dataFolder = folder.Path()});
    }

    /// No run may leave the password, or the value sent for it, in the log or in any file.
    void Quit() {
        const std::string secrets[] = {kPassword, AS_Methods::Hash(kPassword)};
        for (const std::string& secret : secrets)
            EXPECT_FALSE(game && game->Log().Contains(secret));
        // The log has to be searched before this, as it goes with the game; the files are read
        // after it, when closing has written what it writes.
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

    // Starts and ends on the main menu and leaves the new account logged in.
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
        // Waits for the attempt to end either way. A refusal stays on the login page and needs the
        // tap on Back, while success returns to the profile unaided.
        game->WaitUntil([&] { return !Manager().tryingToLogin; });
        if (game->ShowsText("Login failed. Please try again."))
            game->Tap("LoginPage/Back");
        game->WaitForScreen(ScreenType::MyProfile);
        return Manager().isLoggedIn;
    }

    /// From the result page's choice, and back to it. Returns what the page said.
    std::string Upload(const std::string& picture) {
        // Designs are named by the second.
        game->Wait(1);
        game->Tap("ResultPage/" + picture);
        game->Tap("ResultPage/Upload");
        game->WaitUntil([&] { return !game->ShowsText("Kindly be patient"); });
        // Read before the tap below, which goes back to the choice of pictures.
        const std::string response = game->TextOf("ResultPage/ResponseText");
        game->Tap("ResultPage/ChooseAgain");
        return response;
    }

    void WaitForProfilePicture() {
        game->WaitUntil([&] { return game->Pages().MyProfile->profileImage->IsEnabled(); });
    }

    std::vector<std::filesystem::path> PicturesOnServer() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(localbackend::DataFolder())) {
            if (entry.path().extension() == ".png")
                files.push_back(entry.path());
        }
        return files;
    }

    // Looked up on each call, because a reference kept across a launch would point into the closed
    // game.
    AccountManager& Manager() { return *game->Pages().AccountManager; }

    // Declared before the game and so destroyed after it, which keeps the folder in place for as
    // long as the game runs.
    support::TempFolder folder;
    std::optional<support::Photographer> game;
};

TEST_F(AccountJourney, FromSignUpToDeletion) {
    Launch();
    SignUp();

    game->Seat(CharacterType::AfroFemale);
    game->Finish();
    EXPECT_EQ(Upload("FourSides"), "Upload successful.");
    for (int design = 2; design <= 5; ++design)
        EXPECT_THAT(Upload("BeforeAndAfter"), testing::StartsWith("Upload successful."));
    // The sixth upload is refused, and the count below shows that it left no file either.
    EXPECT_THAT(Upload("FourSides"), testing::StartsWith("Upload failed. You already have 5 designs"));
    // Stops here on a wrong count, since the first of these files is used as the profile picture
    // and an empty list has no front.
    ASSERT_EQ(PicturesOnServer().size(), 5u);

    Go("ResultPage/Home", ScreenType::MainMenu);
    Go("MainMenuPage/Profile", ScreenType::MyProfile);
    game->Tap("MyProfilePage/ChangePicture");
    platform::DesktopImagePicker::Current()->Choose(PicturesOnServer().front());
    WaitForProfilePicture();

    // After a restart the name is remembered but the login is not.
    Launch();
    EXPECT_EQ(Manager().username, "ann.lee");
    EXPECT_FALSE(Manager().isLoggedIn);
    Go("MainMenuPage/Profile", ScreenType::MyProfile);
    EXPECT_FALSE(LogIn("not-the-password"));
    ASSERT_TRUE(LogIn(kPassword));
    // This run has not chosen a picture, so the one that appears has to come from the account.
    WaitForProfilePicture();
    game->SaveFrame("profile-with-picture");

    Go("MyProfilePage/LogOut", ScreenType::MainMenu);
    // Without a login the community button leads to the login page.
    Go("MainMenuPage/Community", ScreenType::Login);
    Go("LoginPage/Back", ScreenType::MainMenu);

    Go("MainMenuPage/Profile", ScreenType::MyProfile);
    ASSERT_TRUE(LogIn(kPassword));
    game->Tap("MyProfilePage/DeleteAccount");
    game->SaveFrame("delete-account");
    game->Tap("DialogBox/Yes");
    game->WaitUntilShown("MyProfilePage/GuestNote");
    // The password that worked a moment ago must fail now that the account is gone, and the server
    // must have dropped its pictures too.
    EXPECT_FALSE(LogIn(kPassword));
    EXPECT_THAT(PicturesOnServer(), testing::IsEmpty());
    // Called by hand so that the last run is searched for the password as well; otherwise only a
    // new launch would do it.
    Quit();
}

} // namespace
