/*
 * Sends the name and password to the account manager, and holds the identity that a provider hands
 * over. The two paths are separate: a provider's identity is only stored here, and starts no
 * request.
 */
#include "accounts/screens/Login.h"

#include "accounts/AccountManager.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/Requests.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "platform/settings/StoredSettings.h"
#include "shell/NavigationButtons.h"
#include "shell/pages.h"

using namespace accounts;

// Restores the identity of an earlier social log-in, so that the fields are filled before a
// provider answers again.
void Login::OnStart() {
    const auto& stored = platform::Get<platform::StoredSettings>();
    if (stored.GetInt(key::kIsSocialLoggedIn) == 1) {
        OnAppleSignIn(stored.GetString(key::kProviderUserId), stored.GetString(key::kProviderEmail),
                      stored.GetString(key::kProviderName));
    }
}

void Login::SignIn() {
    LoginButton->interactable = false;
    Message->text.clear();
    const auto ended = Guard([this](const platform::HttpResult& result) {
        // Enabled before the reply is judged, so that the player can try again after any failure.
        LoginButton->interactable = true;
        if (!ReplyAsId(result))
            Message->text = kFailed;
    });
    white::pages->AccountManager->Login(Username->GetText(), Password->GetText(), true, ended);
}

void Login::OnAppleSignIn(std::string uid, std::optional<std::string> email, std::string methodName) {
    UID = std::move(uid);
    UserEmail = std::move(email);
    MethodName = std::move(methodName);
}

// Also resets the heading, which may still say that a log-in is required from an earlier visit.
void Login::ReturnTo(ScreenType screen) {
    BackButton->BackTo = SuccessGoTo = screen;
    ShowDefaultScreen();
}

void Login::ShowHeading(bool required) {
    title->SetActive(!required);
    loginRequired->SetActive(required);
}
