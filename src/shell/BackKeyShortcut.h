#pragma once

#include "engine/scene/Component.h"

#include <functional>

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

/// Lets the back key do what a tap beside a modal box does, while the object that holds this is shown.
class BackKeyCloses : public engine::Component {
public:
    std::function<void()> close;

protected:
    void OnFrame() override;
};
