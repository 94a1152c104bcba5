/*
 * Carries out sign-up, log-in and log-out against the account backend and keeps the player's state
 * in step with storage. Typed text is stripped, then hashed or sealed, and posted through `Send`.
 * When a log-in reply arrives, the manager updates itself first and calls the caller's handler
 * afterwards. Both kinds of log-in meet in `BecomePlayer`, which raises `onPlayerChanged` and may
 * leave the form. `OnStart` has to load the remembered values before `AutoLogin` can use them.
 */
#include "accounts/AccountManager.h"

#include "accounts/PHPPaths.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/AS_Methods.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/Sealwick.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "accounts/protocol/Text.h"
#include "accounts/screens/Login.h"
#include "engine/ui/Text.h"
#include "platform/credentials/Credentials.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"
#include "shell/GameController.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace accounts;
using platform::HttpOutcome;
using platform::HttpResult;
using platform::LogInfo;

namespace {

constexpr const char* kLoginFailedLine = "LoginWithEncryptedPassword failed";

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

platform::Credentials& Secrets() {
    return platform::Get<platform::Credentials>();
}

std::string Stripped(std::string_view text) {
    return AccountManager::removeUnicodeZeroWidthSpace(text);
}

// Strips before encrypting, so an invisible character from a text field cannot become part of the
// sealed value.
std::string Sealed(std::string_view text) {
    return Sealwick::Sealwick::Encrypt(Stripped(text), Sealwick::CryptType::AES,
                                       Sealwick::CompressionType::None);
}

// Sign-up and hashed log-in both come through here, so a password is stripped the same way in
// both.
std::string Hashed(std::string_view password) {
    return AS_Methods::Hash(Stripped(password));
}

bool IsAccountForm(ScreenType screen) {
    return screen == ScreenType::Login || screen == ScreenType::Register ||
           screen == ScreenType::ForgotPassword;
}

// Says nothing of a finished request, because `PasswordLoginEnded` has already logged a reply that
// brought no id.
void LogAutoLoginFailure(const HttpResult& result) {
    switch (result.outcome) {
    case HttpOutcome::Finished:
        return;
    case HttpOutcome::Error:
        return LogInfo("LoginAtStart Error: {}", result.error);
    default:
        return LogInfo("LoginAtStart {}", InterruptionText(result.outcome));
    }
}

} // namespace

void AccountManager::OnStart() {
    // These values only prepare a log-in: `isLoggedIn` stays false until the backend has accepted
    // one.
    username = Stored().GetString(key::kLoginName);
    UserID = Stored().GetInt(key::kUserId, kNoUser);
    encryptedEmail = Stored().GetString(key::kEncryptedEmail);
    successfulPassword = Secrets().Get(key::kPasswordValue);

    SavedLocation = Stored().GetString(key::kLocation);
    HasLocation = !SavedLocation.empty();
    if (HasLocation)
        LogInfo("Location: {}", SavedLocation);
}

void AccountManager::OnFrame() {
    if (!test.empty())
        LogInfo("decrypted: {}",
                Sealwick::Sealwick::Decrypt(test, Sealwick::CryptType::AES, Sealwick::CompressionType::None));
}

void AccountManager::OnPause(bool paused) {
    // Saved on pause as well as on quit, since a game that is ended while paused may never reach
    // `OnQuit`.
    if (paused)
        Stored().Save();
}

void AccountManager::OnQuit() {
    Stored().Save();
}

// Removes the character wherever it stands, not just at the ends. Ordinary spaces stay.
std::string AccountManager::removeUnicodeZeroWidthSpace(std::string_view s) {
    return ReplaceAll(s, "\u200B", "");
}

void AccountManager::Send(platform::HttpRequest request, Handler handler) const {
    // The wrapper is needed because calling an empty `std::function` throws. `Guard` ties the
    // callback to this manager's life.
    platform::Get<platform::Http>().Send(std::move(request), Guard([handler](const HttpResult& result) {
                                             if (handler)
                                                 handler(result);
                                         }));
}

void AccountManager::Register(std::string_view name, std::string_view email, std::string_view password,
                              Handler handler) {
    // When a value cannot be prepared, `Prepared` reports the error to `handler` and returns
    // nothing, so the request below is skipped and the handler still runs just once.
    const auto record = Prepared(handler, [&] {
        return SeparatorRecord::Write({
            {"username", Stripped(name)},
            {"nickname", Stripped(name)},
            {"email", Sealed(email)},
            {"password", Hashed(password)},
        });
    });
    if (record)
        Send(ScriptPost(PHPPaths::registerPhp, {{"newAccountInfo", *record}}), handler);
}

void AccountManager::RegisterWithGoogleApple(const std::string& id, const std::string& methodName,
                                             const std::optional<std::string>& email,
                                             std::string_view userName, std::string_view password,
                                             Handler handler) {
    // A missing email is sent as an empty field here, whereas `SocialLogin` leaves the field out.
    const auto emailValue = Prepared(handler, [&] { return email ? Sealed(*email) : std::string(); });
    if (!emailValue)
        return;
    Send(FormPost(PHPPaths::SocialSignUp(),
                  {
                      {"id", id},
                      {"method", methodName},
                      {"email", *emailValue},
                      {"username", Stripped(userName)},
                      {"password", Hashed(password)},
                  }),
         handler);
}

void AccountManager::CheckUniqueUsername(std::string_view name, Handler handler) {
    Send(FormPost(PHPPaths::CheckUniqueUsername(), {{"username", Stripped(name)}}), handler);
}

void AccountManager::ForgotPassword(std::string_view email, Handler handler) {
    if (const auto emailValue = Prepared(handler, [&] { return Sealed(email); }))
        Send(
            ScriptPost(PHPPaths::passResetPhp, {{"decryptedEmail", Stripped(email)}, {"email", *emailValue}}),
            handler);
}

void AccountManager::Login(std::string_view name, std::string_view password, bool useHash, Handler handler) {
    // `useHash` decides the form of the password value. After a successful log-in that same value
    // is kept and sent again by `AutoLogin`, with no second hashing or sealing.
    if (const auto value = Prepared(handler, [&] { return useHash ? Hashed(password) : Sealed(password); }))
        LoginWithEncryptedPassword(Stripped(name), *value, handler);
}

// Takes its texts by value, and the callback copies them again: `AutoLogin` passes this object's
// own members, which may change before the reply comes.
void AccountManager::LoginWithEncryptedPassword(std::string name, std::string encryptedPassword,
                                                Handler handler) {
    tryingToLogin = true;
    Send(ScriptPost(
             PHPPaths::loginPhp,
             {{"username", name}, {"password", encryptedPassword}, {"requireEmailActivation", "false"}}),
         [=, this](const HttpResult& result) {
             // Goes before the handler, which therefore finds `UserID`, `isLoggedIn` and
             // `tryingToLogin` already up to date.
             PasswordLoginEnded(name, encryptedPassword, result);
             if (handler)
                 handler(result);
         });
}

void AccountManager::PasswordLoginEnded(const std::string& name, const std::string& passwordValue,
                                        const HttpResult& result) {
    tryingToLogin = false;
    // The id in the reply is the proof of success. Without one, the player, the stored name and
    // the password value all stay as they were.
    const std::optional<int> id = ReplyAsId(result);
    if (!id) {
        if (result.response)
            LogInfo("{}", ForLog(BodyOf(result), passwordValue));
        LogInfo(kLoginFailedLine);
        return;
    }

    // From here the log-in is remembered: the name goes to the settings, the password value to the
    // credential store.
    username = name;
    successfulPassword = passwordValue;
    Stored().SetString(key::kLoginName, name);
    Secrets().Set(key::kPasswordValue, passwordValue);
    // Or this player's coins would be sent to the one before, until the account is next read.
    if (Stored().GetString(key::kUsername) != name)
        Stored().DeleteKey(key::kUsername);
    // Written out before `BecomePlayer` raises its event, so listeners find the new log-in already
    // stored.
    Stored().Save();
    BecomePlayer(*id);
}

void AccountManager::LoginWithGoogle(const std::string& id, const std::string& method,
                                     const std::optional<std::string>& email, Handler handler) {
    SocialLogin(id, method, email, std::move(handler));
}

void AccountManager::SocialLogin(const std::string& id, const std::string& methodName,
                                 const std::optional<std::string>& email, Handler handler) {
    tryingToLogin = true;
    platform::HttpRequest request = FormPost(PHPPaths::SocialSignIn(), {{"id", id}, {"method", methodName}});
    if (email)
        request.AddField("email", *email);
    Send(std::move(request), [=, this](const HttpResult& result) {
        SocialLoginEnded(id, result);
        if (handler)
            handler(result);
    });
}

// Unlike a password log-in, this stores no name or password value, so `AutoLogin` cannot repeat it
// at the next start.
void AccountManager::SocialLoginEnded(const std::string& providerUserId, const HttpResult& result) {
    tryingToLogin = false;
    const std::string_view body = BodyOf(result);
    // Three failures are told apart: an unsuccessful request is only logged, an unknown user is
    // asked to sign up, and any other refusal shows the general message.
    if (!result.IsSuccess()) {
        LogInfo("{}", result.response ? ForLog(body, providerUserId) : "No response");
        LogInfo(kLoginFailedLine);
    } else if (ReplyHasJsonSuccess(result)) {
        BecomePlayer(ParseProviderUserId(body).value_or(UserID));
    } else if (Contains(body, R"("message":"User does not exist")")) {
        white::pages->Login->Message->text = "User not found. Please sign up first.";
    } else {
        LogInfo("Social login failed: backend did not return success.");
        white::pages->Login->Message->text = ::Login::kFailed;
    }
}

void AccountManager::AutoLogin() {
    // An empty name means that nothing was remembered, and no request is sent.
    if (!username.empty())
        LoginWithEncryptedPassword(username, successfulPassword, LogAutoLoginFailure);
}

void AccountManager::BecomePlayer(int id) {
    // A record of the same player survives a repeated log-in: with id 7 cached, logging in as 7
    // keeps it and logging in as 9 drops it.
    if (AccountInfo && AccountInfo->id != id)
        AccountInfo.reset();
    UserID = id;
    isLoggedIn = true;
    // Raised once the id and the flag are set, so listeners see the new player, and before any
    // change of screen.
    onPlayerChanged();
    // Only a player who is still on a form is moved on. An automatic log-in that ends while
    // another screen is showing leaves that screen alone.
    if (IsAccountForm(white::pages->Screens->CurrentScreen))
        white::pages->GameController->GoTo(white::pages->Login->SuccessGoTo);
}

// Clears memory, then storage, and raises the event last, so listeners find no trace of the log-in
// in either. The screen is not changed.
void AccountManager::ForgetLogin() {
    username.clear();
    isLoggedIn = false;
    successfulPassword.clear();
    UserID = kNoUser;
    AccountInfo.reset();

    for (const char* name : {key::kLoginName, key::kUserId, key::kEncryptedEmail})
        Stored().DeleteKey(name);
    // The password value lives in the credential store, so deleting the settings above does not
    // remove it.
    Secrets().Delete(key::kPasswordValue);
    Stored().Save();
    onPlayerChanged();
}
