/*
 * Signs a player up in one of two ways and then logs them in with the same credentials. The form
 * is checked here, sent, and answered in `Message`. A provider's identity is stored first, then
 * the player chooses a name on the panel; confirming it asks whether the name is free, and only
 * then is the sign-up sent. Replies are judged by searching their text, so the phrases looked for
 * must match what the backend writes.
 */
#include "accounts/screens/Register.h"

#include "accounts/AccountManager.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "shell/pages.h"

using namespace accounts;
using platform::HttpOutcome;
using platform::HttpResult;

namespace {

constexpr std::size_t kShortestEmail = 3;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kShortestProviderName = 3;
/// Begins the backend's refusal of a name or an address that is taken.
constexpr std::string_view kDuplicate = "Duplicate entry";

/// Empty when the form may be sent.
std::string_view FaultInForm(std::string_view name, std::string_view email, std::string_view password) {
    // The first fault found is the one reported. The address is only checked for its shape: "a@."
    // has three characters and both signs, and passes. A password of five characters is refused,
    // one of six is accepted.
    if (name.empty())
        return "Please enter a username.";
    if (CharacterCount(email) < kShortestEmail || !Contains(email, ".") || !Contains(email, "@"))
        return "Please enter a valid email.";
    if (CharacterCount(password) < kShortestPassword)
        return "Please enter a longer password.";
    return {};
}

/// Empty for a success, and for a reply that the player could make nothing of.
std::string FailureText(const HttpResult& result) {
    // A request that failed outright is settled first, before its body is searched for a refusal.
    if (result.outcome == HttpOutcome::Error)
        return "Error: " + result.error;
    const std::string_view body = BodyOf(result);
    // Both parts must be present, as the second tells which value was taken. The address is tested
    // before the name, so it wins if a reply mentions both.
    if (Contains(body, kDuplicate) && Contains(body, "email_UNIQUE"))
        return "Email taken. Did you mean to login?";
    if (Contains(body, kDuplicate) && Contains(body, "username_UNIQUE"))
        return "Username taken. Did you mean to login?";
    return std::string(InterruptionText(result.outcome));
}

// The backend's different wordings of the same refusal all lead to one message for the player.
bool SaysIdentityIsTaken(std::string_view body) {
    return Contains(body, R"("field":"email")") || Contains(body, "Email already exists") ||
           Contains(body, "Apple ID already exists");
}

} // namespace

void Register::OnStart() {
    GoogleAppleUsername->onValueChanged.Subscribe(*this, &Register::ValidateUsername);
    // Sets the button for the text already in the field, since the subscription only reports later
    // changes.
    ValidateUsername(GoogleAppleUsername->GetText());
}

void Register::ClickedRegister() {
    const std::string name = Username->GetText();
    const std::string email = Email->GetText();
    const std::string password = Password->GetText();
    // An empty result also clears the message of an earlier attempt.
    Message->text = FaultInForm(name, email, password);
    if (!Message->text.empty())
        return;

    RegisterButton->interactable = false;
    // Name and password are captured as copies, so the log-in uses what was registered even if the
    // fields are edited before the reply.
    const auto ended = Guard([this, name, password](const HttpResult& result) {
        RegisterButton->interactable = true;
        // Failures first: a refusal quotes the name, which may well hold the word "success".
        if (std::string failure = FailureText(result); !failure.empty())
            Message->text = std::move(failure);
        else if (ReplySaysSuccess(result) && !Contains(BodyOf(result), kDuplicate))
            white::pages->AccountManager->Login(name, password, true, {});
    });
    white::pages->AccountManager->Register(name, email, password, ended);
}

// Sends nothing yet: the identity waits in the fields until a name has been chosen.
void Register::OnAppleSignUp(std::string uid, std::optional<std::string> email, std::string methodName) {
    UID = std::move(uid);
    UserEmail = std::move(email);
    MethodName = std::move(methodName);
    GoogleAppleUsername->SetText("");
    UsernamePanel->SetActive(true);
}

void Register::ValidateUsername(const std::string& currentText) {
    // Counts characters, not bytes: "ab" disables the button and "abc" enables it.
    GoogleSignUpButton->interactable = CharacterCount(currentText) >= kShortestProviderName;
}

void Register::CheckUniqueUsername() {
    // Hides the message of the last attempt while the new name is being checked.
    UsernameMessage->Owner().SetActive(false);
    white::pages->AccountManager->CheckUniqueUsername(
        GoogleAppleUsername->GetText(), Guard([this](const HttpResult& result) { NameChecked(result); }));
}

// A check that did not finish ends quietly, and the player can confirm again. A finished one with
// a failing status gets a message. After that, a name counts as free unless the reply says
// otherwise, and the sign-up itself can still be refused.
void Register::NameChecked(const HttpResult& result) {
    if (result.outcome != HttpOutcome::Finished)
        return;
    if (!result.IsSuccess())
        ShowMessage("Network or server error.");
    else if (Contains(BodyOf(result), R"("available":false)"))
        ShowMessage("Username is already taken");
    else
        SignUpWithGoogleApple();
}

void Register::SignUpWithGoogleApple() {
    const std::string name = GoogleAppleUsername->GetText();
    // The id is copied when the request is sent, because `OnAppleSignUp` may replace `UID` before
    // the reply. The log-in must repeat the password that was registered.
    const auto ended = Guard([this, name, password = UID](const HttpResult& result) {
        // Tested before success, so that a refusal is never followed by a log-in.
        if (SaysIdentityIsTaken(BodyOf(result))) {
            ShowMessage("Email already exists. Try logging in or use another email.");
        } else if (ReplySaysSuccess(result) && FailureText(result).empty()) {
            UsernamePanel->SetActive(false);
            UsernameMessage->Owner().SetActive(false);
            white::pages->AccountManager->Login(name, password, true, {});
        }
    });
    white::pages->AccountManager->RegisterWithGoogleApple(UID, MethodName, UserEmail, name, UID, ended);
}

void Register::ShowMessage(std::string msg) {
    // The text is set before the label appears, so the previous message does not show again.
    UsernameMessage->text = std::move(msg);
    UsernameMessage->Owner().SetActive(true);
}
