#pragma once

#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

/// Pairs a page with its screen type, its backdrop and the `IScreen` controller on this same object.
class ScreenItem : public engine::Component {
public:
    ::ScreenType ScreenType{};
    engine::Handle<engine::SceneObject> Page;
    bool on = false;
    ::BackgroundType BackgroundType{};

    /// The controller is told before its page changes.
    void toggle(bool show);
};
