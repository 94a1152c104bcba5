#pragma once

#include "engine/scene/Component.h"

/// Turns its object about its up axis.
class RotateObject : public engine::Component {
public:
    /// Degrees a second.
    float RotateSpeed = 20;

protected:
    void OnFrame() override;
};

/// Keeps the canvas scaler of `Canvas` switched off for as long as it is itself enabled.
class TurnOffCanvas : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Canvas;

protected:
    void OnEnable() override { EnableScaler(false); }
    void OnDisable() override { EnableScaler(true); }

private:
    void EnableScaler(bool enabled);
};
