#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine
namespace platform {
struct HttpResult;
}

/// The sign-up screen: a form, and a panel on which somebody known to an identity provider chooses a name.
/// A sign-up that succeeds is followed by a log-in.
class Register : public engine::Component, public IScreen {
public:
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::TextInput> Username, Email, Password;
    engine::Handle<engine::Button> RegisterButton;

    engine::Handle<engine::SceneObject> UsernamePanel;
    engine::Handle<engine::Text> UsernameMessage;
    engine::Handle<engine::TextInput> GoogleAppleUsername;
    engine::Handle<engine::Button> GoogleSignUpButton;

    /// The identity last handed over by a provider. The id serves as the password: never log it.
    std::string UID;
    std::optional<std::string> UserEmail;
    std::string MethodName;

    void ClickedRegister();

    void OnAppleSignUp(std::string uid, std::optional<std::string> email, std::string methodName);
    void ValidateUsername(const std::string& currentText);
    void ConfirmUsername() { CheckUniqueUsername(); }
    /// Goes on to `SignUpWithGoogleApple` when the name is free.
    void CheckUniqueUsername();
    void SignUpWithGoogleApple();
    /// On the panel.
    void ShowMessage(std::string msg);

    void SignUp() {}
    void toggled(bool) override {}

protected:
    void OnStart() override;

private:
    void NameChecked(const platform::HttpResult& result);
};
