#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// Lets the back key tap a button, as long as a finger could: not while it is covered or disabled.
class BackKeyShortcut : public engine::Component {
public:
    engine::Handle<engine::Button> button;

protected:
    void OnFrame() override;
};
