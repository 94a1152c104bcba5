#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"
#include "shell/ScreenType.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine
class BackButton;

class Login : public engine::Component, public IScreen {
public:
    static constexpr const char* kFailed = "Login failed. Please try again.";

    engine::Handle<engine::Text> Message;
    engine::Handle<engine::TextInput> Username, Password;
    engine::Handle<engine::Button> LoginButton;
    engine::Handle<::BackButton> BackButton;
    /// Where a successful log-in leads, also one that follows a sign-up.
    ScreenType SuccessGoTo = ScreenType::MainMenu;
    /// The usual heading, and the one that says why the player was sent here.
    engine::Handle<engine::SceneObject> title, loginRequired;

    /// The identity last handed over by a provider. Never log it.
    std::string UID;
    std::optional<std::string> UserEmail;
    std::string MethodName;

    void SignIn();
    void OnAppleSignIn(std::string uid, std::optional<std::string> email, std::string methodName);

    /// For a player who comes here by choice: both going back and logging in return to `screen`.
    void ReturnTo(ScreenType screen);
    void ShowDefaultScreen() { ShowHeading(false); }
    void ShowLoginRequiredToUseThisFeature() { ShowHeading(true); }

    void toggled(bool) override {}

protected:
    void OnStart() override;

private:
    void ShowHeading(bool required);
};
