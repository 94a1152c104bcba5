#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"

/// A two-state button whose state is whether `ToggledOnObj` is active.
class ToggleButton : public engine::Component {
public:
    engine::Handle<engine::SceneObject> ToggledOffObj;
    engine::Handle<engine::SceneObject> ToggledOnObj;
    engine::Event<> toggle;
    /// The state as last read or set.
    bool on = true;

    /// Flips the state, and unless `UIOnly` raises `toggle`.
    void Toggle(bool UIOnly);
    /// Flips it only when it is not already `wanted`.
    void Toggle(bool wanted, bool UIOnly);
};
