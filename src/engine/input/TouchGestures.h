#pragma once

#include "engine/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Camera;

/// Turns touches into finger events, before the frame steps and only while it is live. Fingers that are
/// already down when it is enabled go down then, and all go up when it is disabled, so that every finger-down
/// has its finger-up.
class TouchGestures : public Component {
public:
    static inline Event<const Touch&> OnFingerDown;
    /// Every frame for every finger that is down, the first included.
    static inline Event<const Touch&> OnFingerUpdate;
    static inline Event<const Touch&> OnFingerUp;

    /// How far the fingers turned about their centre in this frame, anticlockwise.
    static float TwistDegrees();
    /// The fingers' spread now over their spread a frame ago; 1 with fewer than two.
    static float PinchRatio();
    /// How far the fingers' centre moved in this frame, in the world as `camera` sees it.
    static Vec3 WorldDrag(const Camera& camera);

    /// For the input step.
    void Publish();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Touch> fingers;
};

} // namespace engine
