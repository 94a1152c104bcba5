/*
 * Plays the account pages as a player would, by filling fields, tapping buttons and pressing keys,
 * against scripted server replies. The tests then compare the text on the page, the exact fields
 * each script received, and what remains in settings, credentials and the log. They cover sign-up,
 * log-in, password reset, provider identities and account deletion, and the clearing of one
 * player's data before the next. A reply must be arranged before the tap that asks for it, and
 * Settle has to run before the results are read.
 */
#include "accounts/Records.h"
#include "accounts/ScriptedGame.h"
#include "accounts/protocol/AS_Methods.h"
#include "accounts/protocol/Sealwick.h"
#include "accounts/screens/AppleSignInManager.h"
#include "accounts/screens/Register.h"
#include "engine/ui/TextInput.h"
#include "platform/config/Config.h"
#include "platform/credentials/Credentials.h"
#include "platform/log/MemoryLog.h"
#include "shell/GameController.h"

namespace {

using platform::HttpOutcome;
using support::Reply;
using testing::IsEmpty;
using testing::StartsWith;
using Fields = std::vector<platform::HttpField>;

// The tests encrypt the expected text again and compare the results, which relies on equal input
// giving equal output.
std::string Sealed(const std::string& text) {
    return Sealwick::Sealwick::Encrypt(text, Sealwick::CryptType::AES, Sealwick::CompressionType::None);
}

// Adds what the page tests share: filling in the sign-up form, and trying one button against a
// list of endings.
class AccountPagesTest : public ScriptedGame {
protected:
    void FillSignUp(const std::string& name, const std::string& email, const std::string& password) {
        game.Fill("RegisterPage/Username", name);
        game.Fill("RegisterPage/Email", email);
        game.Fill("RegisterPage/Password", password);
    }

    /// Each tap also shows that the ending before it left the page usable.
    void ExpectTexts(const std::string& button, const std::string& script, const std::string& message,
                     const std::vector<Ending>& endings) {
        // The screen is noted before the first tap. However the requests end, the player must
        // still be on it, able to tap the button again and not logged in.
        const ScreenType screen = game.CurrentScreen();
        for (const Ending& ending : endings) {
            // The ending has to be in place before the tap sends the request.
            Arrange(script, ending);
            game.Tap(button);
            Settle();
            EXPECT_THAT(game.TextOf(message), ending.text);
        }
        EXPECT_TRUE(game.CanTap(game.Find(button)));
        EXPECT_EQ(game.CurrentScreen(), screen);
        EXPECT_FALSE(Manager().isLoggedIn);
    }
};

TEST_F(AccountPagesTest, SignUpChecksTheFormBeforeSending) {
    Open(ScreenType::Register);
    // The checks run in the order username, email, password, and the first failure gives the
    // message. None of the characters in `@; -/é` counts towards a username, so that form is
    // treated as having none. `@.` is no valid email, but `@.x` passes, as the message about the
    // password shows. `1234é` has five characters but six bytes in UTF-8, and is still too short.
    const struct {
        std::string name, email, password, message;
    } cases[] = {
        {"@; -/é", "a@b.c", "123456", "Please enter a username."},
        {"a", "a@bc", "123456", "Please enter a valid email."},
        {"a", "a.bc", "123456", "Please enter a valid email."},
        {"a", "@.", "123456", "Please enter a valid email."},
        {"a", "@.x", "1234é", "Please enter a longer password."},
    };
    for (const auto& form : cases) {
        FillSignUp(form.name, form.email, form.password);
        game.Tap("RegisterPage/SignUp");
        EXPECT_EQ(game.TextOf("RegisterPage/Message"), form.message);
    }
    EXPECT_FALSE(game.ShowsText("1234")) << "the password can be read";
    // Gives a request sent by mistake the time to arrive before the count is taken.
    Settle();
    EXPECT_THAT(server.Requests("/register.php"), IsEmpty());
}

TEST_F(AccountPagesTest, SignUpSendsItsRecordOnceAndLogsIn) {
    // Holding the reply keeps the first sign-up in flight while Enter is pressed a second time.
    // That press must not send another record.
    server.On("/register.php", Reply::Ok("success").Held());
    // The blank and the line break around the id must not keep it from being read as 42.
    server.On("/checklogin.php", Reply::Ok(" 42\n"));
    Open(ScreenType::Register);
    // The email and the password each contain a zero-width space, which a player can paste without
    // seeing it. The expected record below is built from the texts without it.
    FillSignUp("Ann_1.x", "ann@\u200Bexample.org", "secret\u200B-1");
    game.PressKey(engine::Key::Enter);
    game.PressKey(engine::Key::Enter);
    game.WaitUntil([&] { return !server.Requests("/register.php").empty(); });
    server.Release();
    game.WaitForScreen(ScreenType::MainMenu);

    const std::string value = AS_Methods::Hash("secret-1");
    ASSERT_EQ(server.Requests("/register.php").size(), 1u);
    // The path is compared exactly. This script's name is joined with a slash of its own, unlike
    // that of `social_signup.php` further down.
    EXPECT_EQ(LastRequest("/register.php").target, kScripts + std::string("/register.php"));
    const std::string record = Record({{"username", "Ann_1.x"},
                                       {"nickname", "Ann_1.x"},
                                       {"email", Sealed("ann@example.org")},
                                       {"password", value}});
    EXPECT_EQ(LastRequest("/register.php").Fields(), (Fields{{"newAccountInfo", record}}));
    EXPECT_EQ(LastRequest("/checklogin.php").Fields(),
              (Fields{{"username", "Ann_1.x"}, {"password", value}, {"requireEmailActivation", "false"}}));
    EXPECT_EQ(Manager().UserID, 42);
    EXPECT_EQ(Stored().GetString("usn"), "Ann_1.x");
    // The hashed password belongs in the credential store, and must not appear among the plain
    // settings.
    EXPECT_FALSE(Stored().HasKey("encp"));
    EXPECT_EQ(StoredCredential(), value);
    EXPECT_EQ(game.Pages().Register->Password->GetText(), "") << "left for the next player to find";
}

TEST_F(AccountPagesTest, EachSignUpFailureHasItsText) {
    Open(ScreenType::Register);
    // The name contains the word `success`, and the server repeats it in its error. Looking for
    // that word anywhere in a reply would take a refused sign-up for a good one.
    FillSignUp("success1", "a@b.c", "secret-1");
    // When both unique keys are named, the text about the email wins. A body of `success` under
    // status 500 is not accepted, and a duplicate of another key has no text of its own, so the
    // message stays empty.
    ExpectTexts("RegisterPage/SignUp", "/register.php", "RegisterPage/Message",
                {
                    {Reply::Ok("Duplicate entry 'success1' for key 'username_UNIQUE'"),
                     "Username taken. Did you mean to login?"},
                    {Reply::Status(500, "Oops", "Duplicate entry username_UNIQUE email_UNIQUE"),
                     "Email taken. Did you mean to login?"},
                    {Reply::Status(500, "Oops", "success"), ""},
                    {Reply::Ok("success? Duplicate entry 'success1' for key 'PRIMARY'"), ""},
                    {HttpOutcome::Error, testing::MatchesRegex("Error: .+")},
                    {HttpOutcome::Aborted, "Request Aborted!"},
                    {HttpOutcome::ConnectionTimedOut, "Connection Timed Out!"},
                    {HttpOutcome::ProcessingTimedOut, "Processing the request Timed Out!"},
                });
    // A sign-up that failed must not go on to log in.
    EXPECT_THAT(server.Requests("/checklogin.php"), IsEmpty());
}

TEST_F(AccountPagesTest, ASignUpThatCannotBeWrittenFailsVisibly) {
    Open(ScreenType::Register);
    FillSignUp("ann", "a@b.c", "secret-1");
    // Takes the key away and keeps it, so that it can be put back below. Sealing the email then
    // fails before anything is sent, and the message is there without settling.
    const std::string key = std::exchange(platform::Get<platform::Config>().aesKey, "");
    game.Tap("RegisterPage/SignUp");
    EXPECT_EQ(game.TextOf("RegisterPage/Message"), "Error: No encryption key is configured.");

    platform::Get<platform::Config>().aesKey = key;
    // With the field's filter removed, the forbidden characters reach the record, whose own check
    // must stop them.
    game.Pages().Register->Username->accepts = {};
    game.Fill("RegisterPage/Username", "a$#@fs*&%coins");
    game.Tap("RegisterPage/SignUp");
    Settle();
    EXPECT_THAT(game.TextOf("RegisterPage/Message"), StartsWith("Error: The username"));
    EXPECT_THAT(server.Requests("/register.php"), IsEmpty());
}

TEST_F(AccountPagesTest, TheCommunityAsksForALogInThatMayFail) {
    // The community page needs a log-in, so a guest who asks for it is led to the log-in page.
    game.Pages().GameController->GoTo(ScreenType::Competition);
    game.WaitForScreen(ScreenType::Login);
    EXPECT_TRUE(game.IsShown("LoginPage/LoginRequired"));
    game.Fill("LoginPage/Username", "ann");
    game.Fill("LoginPage/Password", "secret-1");

    const std::string failed = "Login failed. Please try again.";
    const std::string value = AS_Methods::Hash("secret-1");
    // The first reply repeats the hashed password, which must be missing from the log although the
    // rest of that reply is there. The second carries a usable id, but under status 500, so it
    // does not count.
    ExpectTexts("LoginPage/LogIn", "/checklogin.php", "LoginPage/Message",
                {{Reply::Ok("no row for " + value), failed},
                 {Reply::Status(500, "Oops", "7"), failed},
                 {HttpOutcome::Error, failed}});
    game.SaveFrame("login-failed");
    EXPECT_TRUE(game.Log().Contains("no row for"));
    EXPECT_FALSE(game.Log().Contains(value));
    // A failed log-in leaves no username behind for the next start.
    EXPECT_FALSE(Stored().HasKey("usn"));

    server.On("/checklogin.php", Reply::Ok("7"));
    game.Tap("LoginPage/Password");
    game.PressKey(engine::Key::Enter);
    // After the log-in the player arrives at the page first asked for, not at the main menu.
    game.WaitUntil([&] { return game.CurrentScreen() == ScreenType::Competition; });
}

TEST_F(AccountPagesTest, ResetWantsConsentAndHasATextForEachFailure) {
    const std::string script = "/requestpasswordreset.php";
    Open(ScreenType::Login);
    game.Tap("LoginPage/ForgotPassword");
    game.Fill("ForgotPasswordPage/Email", "ann@example.org");
    game.Tap("ForgotPasswordPage/Send");
    game.SaveFrame("reset-consent");
    // Declining is not remembered, so the next Send asks again. Agreeing does not send anything by
    // itself either: no request has left by the time of the check below, and the player has to tap
    // Send once more.
    game.Tap("ConsentPanel/Decline");
    game.Tap("ForgotPasswordPage/Send");
    game.Tap("ConsentPanel/Agree");
    Settle();
    EXPECT_THAT(server.Requests(script), IsEmpty());

    // The word `success` inside a status 500 body does not make it one. An unknown address is
    // reported with status 200 and recognised by its text.
    ExpectTexts("ForgotPasswordPage/Send", script, "ForgotPasswordPage/Message",
                {
                    {HttpOutcome::Error, testing::MatchesRegex("Error: .+")},
                    {HttpOutcome::Aborted, "Error: Aborted"},
                    {HttpOutcome::ConnectionTimedOut, "Error: Connection Timed Out"},
                    {HttpOutcome::ProcessingTimedOut, "Error: Processing The Request Timed Out"},
                    {Reply::Status(500, "Oops", "no success"), "Error: no success"},
                    {Reply::Ok("nobody has the specified email"), "Error: Email Not Found."},
                });
    game.SaveFrame("reset");
    // The script receives the address twice, first as typed and then sealed, and the order of the
    // fields is part of the comparison.
    EXPECT_EQ(LastRequest(script).Fields(),
              (Fields{{"decryptedEmail", "ann@example.org"}, {"email", Sealed("ann@example.org")}}));
}

TEST_F(AccountPagesTest, TheBackKeyClosesAPopUpAndLeavesItsPageAlone) {
    Open(ScreenType::Login);
    game.Tap("LoginPage/ForgotPassword");
    game.Fill("ForgotPasswordPage/Email", "ann@example.org");
    game.Tap("ForgotPasswordPage/Send");
    ASSERT_TRUE(game.IsShown("ConsentPanel"));

    // The first press may close only the panel. The page stays, and closing the panel this way
    // does not count as consent. The second press, with no panel open, leaves the page.
    game.PressKey(engine::Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.IsShown("ConsentPanel"));
    EXPECT_EQ(game.CurrentScreen(), ScreenType::ForgotPassword);
    EXPECT_EQ(Stored().GetInt("EmailConsentGiven"), 0);

    game.PressKey(engine::Key::Escape);
    game.WaitForScreen(ScreenType::Login);
}

TEST_F(AccountPagesTest, ResetReturnsToTheLogInUnlessItWasOpenedAgain) {
    // Consent is given in advance, so that Send does not open the panel.
    Stored().SetInt("EmailConsentGiven", 1);
    server.On("/requestpasswordreset.php", Reply::Ok("success"));
    const auto send = [&] {
        game.Tap("ForgotPasswordPage/Send");
        Settle();
        EXPECT_EQ(game.TextOf("ForgotPasswordPage/Message"),
                  "Email sent. It may take several minutes to arrive.");
    };

    Open(ScreenType::ForgotPassword);
    // Two sends each plan a return to the log-in page. Leaving and reopening the page must cancel
    // both, so after 11 seconds, longer than the delay, the player is still here.
    send();
    send();
    game.Tap("ForgotPasswordPage/Back");
    game.Tap("LoginPage/ForgotPassword");
    game.Wait(11);
    ASSERT_EQ(game.CurrentScreen(), ScreenType::ForgotPassword);

    send();
    // Narrows down the delay of the return: it has not happened after 9 seconds, and has after
    // 10.5.
    game.Wait(9);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::ForgotPassword);
    game.Wait(1.5f);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::Login);
}

TEST_F(AccountPagesTest, AProviderIdentityChoosesANameAndLogsIn) {
    Open(ScreenType::Register);
    auto& apple = *engine::Scenes::Find<AppleSignInManager>();
    apple.SignInWithApple(true);
    // Stands in for the provider's answer, here one without an email address.
    apple.OnLoginSuccess("uid-77", std::nullopt, "Ann");
    game.Step();
    // Two characters are too few to confirm. Typing one more makes the name `ann`, which the
    // requests below carry.
    game.Fill("ProviderUsername", "an");
    EXPECT_FALSE(game.CanTap(game.Find("ConfirmUsername")));
    game.Type("n");

    // The name is checked before the sign-up is sent, so these endings come first. The sign-up can
    // fail only once the check has answered that the name is available.
    ExpectTexts("ConfirmUsername", "/check_username.php", "UsernameMessage",
                {{Reply::Status(500, "Oops"), "Network or server error."},
                 {Reply::Ok(R"({"available":false})"), "Username is already taken"}});
    server.On("/check_username.php", Reply::Ok(R"({"available":true})"));
    ExpectTexts("ConfirmUsername", "/social_signup.php", "UsernameMessage",
                {{Reply::Ok(R"({"success":false,"field":"email"})"),
                  "Email already exists. Try logging in or use another email."}});
    game.SaveFrame("provider-name");

    server.On("/social_signup.php", Reply::Ok("success"));
    server.On("/checklogin.php", Reply::Ok("5"));
    game.Tap("ConfirmUsername");
    game.WaitForScreen(ScreenType::MainMenu);
    // A provider account has no password typed by the player. The hash of the provider's id takes
    // its place, both at sign-up and at the log-in that follows.
    const std::string value = AS_Methods::Hash("uid-77");
    EXPECT_EQ(LastRequest("/social_signup.php").target, kScripts + std::string("social_signup.php"));
    EXPECT_EQ(
        LastRequest("/social_signup.php").Fields(),
        (Fields{
            {"id", "uid-77"}, {"method", "apple"}, {"email", ""}, {"username", "ann"}, {"password", value}}));
    EXPECT_EQ(LastRequest("/checklogin.php").Field("password"), value);
}

TEST_F(AccountPagesTest, AProviderLogInStoresNothingAndReportsOnTheLogInPage) {
    Open(ScreenType::Login);
    // Sends one provider log-in under the given reply and returns what the log-in page then says.
    const auto logIn = [&](const Reply& reply) {
        server.On("/social_login.php", reply);
        Manager().LoginWithGoogle("uid-77", "google", std::nullopt, {});
        Settle();
        return game.TextOf("LoginPage/Message");
    };
    // The refused request leaves the message empty. Its body repeats the player's id, which the
    // log must not contain, as checked further down.
    EXPECT_EQ(logIn(Reply::Status(400, "Bad", "who is uid-77?")), "");
    EXPECT_EQ(logIn(Reply::Ok(R"({"message":"User does not exist"})")),
              "User not found. Please sign up first.");
    // A bare `success` is enough for a sign-up, but a log-in also needs the user's id and fails
    // without it.
    EXPECT_EQ(logIn(Reply::Ok("success")), "Login failed. Please try again.");
    EXPECT_FALSE(Manager().isLoggedIn);

    // The status is in capitals and the id is a string, and both must be understood.
    logIn(Reply::Ok(R"({"status":"SUCCESS","user":{"id":"17"}})"));
    // Without an address the log-in leaves the field out, whereas the sign-up sends it empty.
    EXPECT_EQ(LastRequest("/social_login.php").Fields(), (Fields{{"id", "uid-77"}, {"method", "google"}}));
    EXPECT_EQ(Manager().UserID, 17);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    EXPECT_EQ(StoredCredential(), "");
    EXPECT_FALSE(game.Log().Contains("uid-77"));

    // A given address is sealed for the sign-up, and sent as it is for the log-in.
    Manager().RegisterWithGoogleApple("uid-9", "apple", "ann@\u200Bexample.org", "an\u200Bn", "uid-9\u200B",
                                      {});
    Manager().CheckUniqueUsername("an\u200Bn", {});
    Manager().SocialLogin("uid-9", "apple", "ann@example.org", {});
    Settle();
    EXPECT_EQ(LastRequest("/social_signup.php").Fields(), (Fields{{"id", "uid-9"},
                                                                  {"method", "apple"},
                                                                  {"email", Sealed("ann@example.org")},
                                                                  {"username", "ann"},
                                                                  {"password", AS_Methods::Hash("uid-9")}}));
    EXPECT_EQ(LastRequest("/check_username.php").Fields(), (Fields{{"username", "ann"}}));
    EXPECT_EQ(LastRequest("/social_login.php").Fields(),
              (Fields{{"id", "uid-9"}, {"method", "apple"}, {"email", "ann@example.org"}}));
}

TEST_F(AccountPagesTest, DeletionAsksFirstAndClearsEverythingOnlyOnSuccess) {
    Open(ScreenType::MyProfile);
    // A guest has no account to delete, so the dialog only explains that.
    game.Tap("DeleteAccount");
    EXPECT_TRUE(game.ShowsText("You must sign in first before you can delete your account."));
    game.Tap("DialogBox/Cancel");

    LogInAs("ann", 7);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MyProfile) << "only the forms are left after a log-in";
    // Gives the player an account record and some coins, so that it shows whether they are kept or
    // cleared.
    Manager().AccountInfo = AccountInfo{.id = 7, .username = "ann"};
    Stored().SetInt("Coin", 50);
    // Arranges the server's reply, opens the dialog and taps the named button in it.
    const auto answer = [&](const std::string& button, const Reply& reply) {
        server.On("/deleteuser.php", reply);
        game.Tap("DeleteAccount");
        game.Tap("DialogBox/" + button);
        Settle();
    };
    answer("No", Reply::Ok("success"));
    EXPECT_THAT(server.Requests("/deleteuser.php"), IsEmpty());

    const std::string value = AS_Methods::Hash("secret-1");
    // A refused deletion changes nothing: the player stays logged in and keeps the coins. The
    // reply repeats the hashed password, which must not reach the log.
    answer("Yes", Reply::Ok("wrong: " + value));
    EXPECT_EQ(LastRequest("/deleteuser.php").Fields(), (Fields{{"username", "ann"}, {"password", value}}));
    EXPECT_TRUE(Manager().isLoggedIn);
    EXPECT_EQ(Stored().GetInt("Coin"), 50);
    EXPECT_FALSE(game.Log().Contains(value));

    answer("Yes", Reply::Ok("success"));
    EXPECT_FALSE(Stored().HasKey("Coin"));
    EXPECT_EQ(StoredCredential(), "");
    EXPECT_FALSE(Manager().AccountInfo);
    EXPECT_TRUE(game.IsShown("MyProfilePage/GuestNote"));
}

TEST_F(AccountPagesTest, NothingOfOnePlayerIsHeldForTheNext) {
    // Puts in place by hand what reading the account leaves behind, in memory and in the settings,
    // for whoever is logged in.
    const auto readAccount = [&] {
        Manager().AccountInfo = AccountInfo{.id = Manager().UserID};
        Stored().SetString("Username", Manager().username);
    };
    LogInAs("ann", 7);
    readAccount();
    // Logs in again with the stored hash. It is the same player, so the account record has to
    // survive.
    Manager().AutoLogin();
    Settle();
    EXPECT_EQ(LastRequest("/checklogin.php").Field("password"), AS_Methods::Hash("secret-1"));
    EXPECT_TRUE(Manager().AccountInfo) << "the same player again";

    // Another player's log-in must drop both the record and the stored name before anything is
    // read for bob.
    LogInAs("bob", 8);
    EXPECT_FALSE(Manager().AccountInfo);
    EXPECT_FALSE(Stored().HasKey("Username")) << "bob's coins would go to ann";

    readAccount();
    Open(ScreenType::MyProfile);
    game.Tap("LogOut");
    game.WaitForScreen(ScreenType::MainMenu);
    EXPECT_FALSE(Manager().AccountInfo);
    EXPECT_FALSE(Stored().HasKey("usn"));
    EXPECT_EQ(StoredCredential(), "");
    // Logging out removed the name and the credential. With neither, the automatic log-in must not
    // even begin, which shows at once and without settling.
    Manager().AutoLogin();
    EXPECT_FALSE(Manager().tryingToLogin);
}

TEST(AccountStart, ReadsWhatTheLastRunKeptAndLogsNobodyIn) {
    // The values are stored from `provide`, before the game's objects read them, as if an earlier
    // run had left them. The password hash goes into the credentials and the rest into the
    // settings.
    support::Photographer game({.provide = [](platform::Services&) {
        auto& stored = platform::Get<platform::StoredSettings>();
        stored.SetString("usn", "ann");
        stored.SetInt("usi", 7);
        stored.SetString("ence", "E");
        stored.SetString("Location", "Oslo");
        platform::Get<platform::Credentials>().Set("encp", "V");
    }});
    const AccountManager& manager = *game.Pages().AccountManager;
    EXPECT_EQ(manager.username + " " + manager.encryptedEmail + " " + manager.successfulPassword, "ann E V");
    EXPECT_EQ(manager.UserID, 7);
    EXPECT_EQ(manager.SavedLocation, "Oslo");
    EXPECT_TRUE(game.Log().Contains("Location: Oslo"));
    EXPECT_FALSE(manager.isLoggedIn);
    // Remembered values alone do not make a log-in, so the community page still leads to the
    // log-in page.
    game.Pages().GameController->GoTo(ScreenType::Competition);
    game.WaitForScreen(ScreenType::Login);
}

} // namespace
