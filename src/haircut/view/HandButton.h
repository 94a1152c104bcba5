#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {
struct Touch;
}

/// Switches pan mode, and while that is on moves the character view with the finger.
class HandButton : public engine::Component {
public:
    /// The button's two looks: outside pan mode, and in it.
    engine::Handle<engine::SceneObject> hand1Icon, hand2Icon;
    /// Pan mode.
    bool canMove = false;

    void OnClick();
    /// Leaves pan mode if it is on.
    void GoToTool();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr int kNoFinger = -1;

    void OnFingerDown(const engine::Touch& finger);
    void OnFingerUpdate(const engine::Touch& finger);
    void OnFingerUp(const engine::Touch& finger);

    /// One finger pans at a time: the view would jump between two.
    int movingFinger = kNoFinger;
    engine::Vec2 mousePosition, lastFrameMousePosition;
};
