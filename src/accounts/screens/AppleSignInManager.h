#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

class Login;
class Register;

/// Passes an identity provider's answer to the screen that asked. The provider's own sign-in belongs to the
/// phone, and calls `OnLoginSuccess` or `OnLoginFailed`.
class AppleSignInManager : public engine::Component {
public:
    engine::Handle<Register> register_;
    engine::Handle<Login> login;
    bool isSignUp = false;

    void SignInWithApple(bool IsSignUp);
    void OnLoginSuccess(const std::string& userId, const std::optional<std::string>& email,
                        const std::string& name);
    void OnLoginFailed(const std::string& /*reason*/) {}
    void SignOutLocal();
};

/// Has a place in the registry, and no behaviour.
class Authentication : public engine::Component {};
