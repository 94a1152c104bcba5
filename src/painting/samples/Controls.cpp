/*
 * Moves and turns objects frame by frame, easing each towards a goal instead of jumping to it.
 * Walking eases a velocity, looking eases two angles and the weapon eases its whole pose, with the
 * frame time passed to the damping helper in each case. The scene buttons share one method that
 * steps through the scene indices in a ring.
 */
#include "painting/samples/Controls.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "painting/Vexl_Helper.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace painting {

using engine::Input;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kLeastAcceleration = 0.1f;
/// Just short of straight up or down, where yaw would lose its meaning.
constexpr float kSteepestPitch = 89.9f;

} // namespace

void Vexl_KeyboardMove::OnFrame() {
    engine::Transform& transform = GetTransform();
    const Vec3 heading =
        transform.Forward() * Input::Axis("Vertical") + transform.Right() * Input::Axis("Horizontal");
    velocity =
        Vexl_Helper::Dampen3(velocity, heading * Speed, Acceleration, Time::Delta(), kLeastAcceleration);
    transform.SetPosition(transform.Position() + velocity * Time::Delta());
}

void Vexl_MouseLook::OnFrame() {
    // Only the targets wait for the button. The easing below runs in every frame, so the view
    // glides on to its target after release.
    if (Input::IsHeld(engine::Key::PrimaryPointer)) {
        TargetPitch -= Input::Axis("Mouse Y") * Sensitivity;
        TargetYaw += Input::Axis("Mouse X") * Sensitivity;
    }
    TargetPitch = std::clamp(TargetPitch, -kSteepestPitch, kSteepestPitch);
    currentPitch = Vexl_Helper::Dampen(currentPitch, TargetPitch, Acceleration, Time::Delta());
    currentYaw = Vexl_Helper::Dampen(currentYaw, TargetYaw, Acceleration, Time::Delta());
    GetTransform().localRotation = engine::EulerRotation({currentPitch, currentYaw, 0});
}

void Vexl_Weapon::OnFrame() {
    const engine::Camera* camera = Vexl_Helper::GetCamera(Camera);
    if (!camera)
        return;
    const Vec2 screen = engine::Screen::Size();
    // Both axes are divided by the width, so a pixel turns as far upwards as sideways. With a
    // width of 1920 and a sensitivity of 30, the right edge gives 960 * 30 / 1920 = 15 degrees and
    // the left edge -15.
    const Vec2 aim = (Input::PointerPosition() - screen / 2.f) * (AimSensitivity / screen.x);
    const engine::Transform& eye = camera->GetTransform();
    // The rightmost turn applies first: the pointer's, then the tilt, then the camera's own.
    const engine::Quat rotation =
        eye.Rotation() * engine::EulerRotation(Tilt) * engine::EulerRotation({-aim.y, aim.x, 0});

    const float share = engine::Clamp01(Vexl_Helper::DampenFactor(Dampening, Time::Delta()));
    engine::Transform& transform = GetTransform();
    transform.SetPosition(glm::mix(transform.Position(), eye.TransformPoint(Offset), share));
    transform.SetRotation(glm::normalize(glm::slerp(transform.Rotation(), rotation, share)));
}

void Vexl_Gui::LoadScene(int stepsOn) {
    const int count = engine::Scenes::Count();
    const int active = engine::Scenes::ActiveIndex();
    // Adding `count` keeps a step back from going negative: from scene 0 of 3, (0 - 1 + 3) % 3 =
    // 2.
    if (active >= 0)
        engine::Scenes::Load((active + stepsOn + count) % count);
}

} // namespace painting
