/*
 * Deletes the player's account on the backend once a dialog has been answered with Yes. A tap by a
 * logged-in player opens that dialog, the answer posts the name and password, and the reply is
 * handled in DeletionEnded. On success the stored settings, the coin display and the login are
 * cleared; otherwise a response is logged and they stay. tryingToLogin is set before the post and
 * cleared when the reply is handled.
 */
#include "accounts/AccountManager.h"

#include "accounts/PHPPaths.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/Requests.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Screens/Dialog/DialogBox.h"

using namespace accounts;
using platform::LogError;
using Trimvale_::Screens::Dialog::DialogBox;
using Trimvale_::Screens::Dialog::DialogBoxResponse;

void AccountManager::AccountDeletionButtonTapped() {
    LogError("AccountDeletionButtonTapped isLoggedIn: {}", isLoggedIn ? "True" : "False");
    if (isLoggedIn)
        RequestAccountDeletion();
    else
        DialogBox::Show("You must sign in first before you can delete your account.",
                        DialogBoxResponse::Create("Dismiss", DialogBox::Hide));
}

void AccountManager::RequestAccountDeletion() {
    LogError("Calling RequestAccountDeletion");
    const auto confirm = Guard([this] {
        // The reply comes to a callback, so closing the dialog says nothing about whether the
        // deletion worked.
        DeleteAccount();
        DialogBox::Hide();
    });
    DialogBox::Show("Are you sure you want to delete your account?",
                    DialogBoxResponse::Create("Yes", confirm),
                    DialogBoxResponse::Create("No", DialogBox::Hide));
}

void AccountManager::DeleteAccount() {
    tryingToLogin = true;
    const auto& stored = platform::Get<platform::StoredSettings>();
    // After a social login the Google id is posted in the password field, with the stored name.
    // Otherwise both members are sent as they stand.
    if (stored.GetInt(key::kIsSocialLoggedIn) == 1) {
        successfulPassword = stored.GetString(key::kGoogleId);
        username = removeUnicodeZeroWidthSpace(stored.GetString(key::kUsername));
    }
    // The lambda keeps the value that was posted, so DeletionEnded gets that one even if
    // successfulPassword changes before the reply.
    Send(ScriptPost(PHPPaths::RequestAccountDeletion,
                    {{"username", username}, {"password", successfulPassword}}),
         [this, sent = successfulPassword](const platform::HttpResult& result) {
             DeletionEnded(sent, result);
         });
}

void AccountManager::DeletionEnded(const std::string& passwordValue, const platform::HttpResult& result) {
    tryingToLogin = false;
    if (ReplySaysSuccess(result)) {
        platform::Get<platform::StoredSettings>().DeleteAll();
        ShowCoinBalance(0);
        ForgetLogin();
        LogError("Finished RequestAccountDeletion");
    } else if (result.response) {
        LogError("{}", ForLog(result.response->body, passwordValue));
        LogError("{}", result.response->statusCode);
        LogError("{}", result.response->statusMessage);
    }
}
