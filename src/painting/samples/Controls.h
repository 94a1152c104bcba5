#pragma once

#include "engine/graphics/Camera.h"

// Components for getting about in a trial scene. Angles are in degrees.

namespace painting {

/// Walks by the arrow keys or WASD.
class Vexl_KeyboardMove : public engine::Component {
public:
    float Speed = 1;
    float Acceleration = 5;

protected:
    void OnFrame() override;

private:
    engine::Vec3 velocity;
};

/// Turns while the pointer is dragged.
class Vexl_MouseLook : public engine::Component {
public:
    float Sensitivity = 2;
    float Acceleration = 10;
    float TargetPitch = 0;
    float TargetYaw = 0;

protected:
    void OnFrame() override;

private:
    float currentPitch = 0;
    float currentYaw = 0;
};

/// Trails the camera and leans towards the pointer.
class Vexl_Weapon : public engine::Component {
public:
    /// The main camera stands in while this one is missing or not live.
    engine::Handle<engine::Camera> Camera;
    /// Both relative to the camera.
    engine::Vec3 Offset;
    engine::Vec3 Tilt;
    float Dampening = 10;
    /// The turn that a pointer makes by crossing the screen's width.
    float AimSensitivity = 0;

protected:
    void OnFrame() override;
};

/// For buttons that go round the registered scenes.
class Vexl_Gui : public engine::Component {
public:
    void ClickReload() { LoadScene(0); }
    void ClickPrev() { LoadScene(-1); }
    void ClickNext() { LoadScene(1); }

private:
    static void LoadScene(int stepsOn);
};

} // namespace painting
