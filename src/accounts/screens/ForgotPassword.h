#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine

/// The password-reset screen. The address travels in the clear here, so the player is asked once for consent.
class ForgotPassword : public engine::Component, public IScreen {
public:
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::TextInput> Email;
    /// The send button.
    engine::Handle<engine::Button> LoginButton;
    /// Optional.
    engine::Handle<engine::SceneObject> ConsentPanal;

    void ClickSendEmail();
    /// Sends nothing: the player taps send again.
    void OnEmailConsentGiven();

    void toggled(bool on) override;

private:
    engine::Routine GoBackLater();

    engine::RoutineHandle DelayedGoBack;
};
