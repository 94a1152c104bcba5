#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Handle.h"

#include <bitset>
#include <optional>
#include <vector>

namespace engine {

class TouchGestures;

/// Turns the reports that came in since the last frame into this frame's touches and keys, and hands them to
/// the interface and the gesture components.
class InputSystem {
public:
    void BeginFrame();

    std::vector<Handle<TouchGestures>> gestureListeners;

private:
    friend class Input;
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// Reports change `latest` and `lifted` at once; `touch` catches up with them one phase a frame.
    struct Finger {
        std::int64_t device;
        Touch touch;
        Vec2 latest;
        bool announced = false;
        bool lifted = false;
    };
    /// Two fingers on opposite sides of the pointer.
    struct WheelGesture {
        Vec2 center;
        float radius;
        float degrees = 0;
        double lastTurn = 0;
    };

    void Take(const input::Pointer& report);
    void Take(const input::Wheel& report);
    void Take(const input::KeyChange& report);
    void Take(const input::Typed& report);

    Finger* FindDown(std::int64_t device);
    void Land(std::int64_t device, Vec2 position, bool gestureOnly);
    void PlaceWheelFingers();
    void EndIdleWheelGesture();
    void Advance(Finger& finger);
    void Announce(Finger& finger);
    void SetKey(Key key, bool down);

    std::vector<input::Report> reports;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::optional<WheelGesture> wheel;
    Vec2 mouse;
    Vec2 pointer;
    Vec2 pointerDelta;
    Keys held, pressed, released;
    bool multiTouch = true;
};

} // namespace engine
