/*
 * Remembers whether an Apple identity is wanted for a sign-up or a log-in, and hands the identity
 * to `Register` or `Login` accordingly when the answer arrives.
 */
#include "accounts/screens/AppleSignInManager.h"

#include "accounts/StoredKeys.h"
#include "accounts/screens/Login.h"
#include "accounts/screens/Register.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"

void AppleSignInManager::SignInWithApple(bool IsSignUp) {
    // Kept in a field because the answer comes in a separate call, which does not say who asked.
    isSignUp = IsSignUp;
    platform::LogWarning("Sign in with Apple is iOS-only.");
}

void AppleSignInManager::OnLoginSuccess(const std::string& userId, const std::optional<std::string>& email,
                                        const std::string& /*name*/) {
    constexpr const char* kMethod = "apple";
    if (isSignUp)
        register_->OnAppleSignUp(userId, email, kMethod);
    else
        login->OnAppleSignIn(userId, email, kMethod);
}

// One save covers both deletions.
void AppleSignInManager::SignOutLocal() {
    auto& stored = platform::Get<platform::StoredSettings>();
    stored.DeleteKey(accounts::key::kAppleUserId);
    stored.DeleteKey(accounts::key::kAppleEmail);
    stored.Save();
}
