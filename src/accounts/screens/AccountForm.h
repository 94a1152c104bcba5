#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine

/// What the account pages' forms have in common. It sits on the form itself, and so is hidden with it.
class AccountForm : public engine::Component {
public:
    std::vector<engine::Handle<engine::TextInput>> fields;
    engine::Handle<engine::Text> message;
    engine::Handle<engine::Button> submitButton;

    /// For the Enter key: a tap on the button, so that a form is not sent again while it waits.
    void Submit();

protected:
    /// Empties the form. Whoever next picks up the device must not find a password filled in.
    void OnDisable() override;
};
