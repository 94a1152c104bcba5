/*
 * Sends the password-reset request and takes the player back to the log-in screen a while after it
 * succeeds. Nothing is sent until consent is stored. The send button stays disabled from the
 * request to its reply, whatever the outcome, and a success starts the delayed return. That return
 * can outlast the visit, so `toggled` and `GoBackLater` both guard against it moving the player at
 * the wrong moment.
 */
#include "accounts/screens/ForgotPassword.h"

#include "accounts/AccountManager.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "platform/settings/StoredSettings.h"
#include "shell/GameController.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace accounts;
using platform::HttpOutcome;
using platform::HttpResult;

namespace {

constexpr float kSecondsBeforeReturn = 10;
/// A server's error page can run to megabytes, and is shown as text.
constexpr std::size_t kLongestQuote = 300;

// The view may point into `result`, so the caller must copy the text while `result` still lives.
std::string_view Reason(const HttpResult& result) {
    switch (result.outcome) {
    case HttpOutcome::Finished:
        return Contains(BodyOf(result), "the specified email") ? "Email Not Found."
                                                               : BodyOf(result).substr(0, kLongestQuote);
    case HttpOutcome::Aborted:
        return "Aborted";
    case HttpOutcome::ConnectionTimedOut:
        return "Connection Timed Out";
    case HttpOutcome::ProcessingTimedOut:
        return "Processing The Request Timed Out";
    default:
        return result.error;
    }
}

} // namespace

void ForgotPassword::ClickSendEmail() {
    if (platform::Get<platform::StoredSettings>().GetInt(key::kEmailConsentGiven) == 0) {
        if (ConsentPanal)
            ConsentPanal->SetActive(true);
        return;
    }

    Message->text.clear();
    LoginButton->interactable = false;
    const auto ended = Guard([this](const HttpResult& result) {
        LoginButton->interactable = true;
        if (!ReplySaysSuccess(result)) {
            Message->text = "Error: " + std::string(Reason(result));
            return;
        }
        Message->text = "Email sent. It may take several minutes to arrive.";
        // A second success restarts the wait. With replies at 0 and 6 seconds, the player goes
        // back at 16 seconds, not at 10.
        DelayedGoBack.Stop();
        DelayedGoBack = StartRoutine(GoBackLater());
    });
    white::pages->AccountManager->ForgotPassword(Email->GetText(), ended);
}

void ForgotPassword::OnEmailConsentGiven() {
    auto& stored = platform::Get<platform::StoredSettings>();
    stored.SetInt(key::kEmailConsentGiven, 1);
    stored.Save();
    if (ConsentPanal)
        ConsentPanal->SetActive(false);
}

// Leaving does not stop the timer, but coming back does. Otherwise a success at 0 seconds would
// still end a visit that began at 8 seconds after only two.
void ForgotPassword::toggled(bool on) {
    if (on)
        DelayedGoBack.Stop();
}

engine::Routine ForgotPassword::GoBackLater() {
    co_await engine::WaitForSeconds{kSecondsBeforeReturn};
    // The player may have gone elsewhere during the wait, and must not be pulled away from there.
    if (white::pages->Screens->CurrentScreen == ScreenType::ForgotPassword)
        white::pages->GameController->GoTo(ScreenType::Login);
}
