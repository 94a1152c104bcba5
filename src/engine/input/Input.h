#pragma once

#include "engine/Math.h"

#include <span>
#include <string>
#include <variant>

namespace engine {

enum class Key {
    None,
    /// Held while any finger is down; the mouse's left button is a finger.
    PrimaryPointer,
    /// The device's back key.
    Escape,
    // clang-format off
    Enter, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Count
};

/// A finger that lands is `Began` for one frame, at the place where it landed, and one that lifts is `Ended`
/// for one frame, in which it does not move. However quick a swipe, a frame step sees all of it.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// The lowest number that was free when the finger landed.
    int index = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
    Vec2 startPosition;
    /// It landed on a graphic that takes the pointer.
    bool startedOverInterface = false;
    /// One of the pair that stands in for a pinch or twist made with the wheel. It presses no button, and
    /// nothing should be drawn or dragged with it.
    bool gestureOnly = false;
    /// It is the mouse's left button, which no second finger will join.
    bool isMouse = false;
};

/// What the window, or a test, reports. Positions are screen positions.
namespace input {
inline constexpr std::int64_t kMouse = -1;

struct Pointer {
    enum class Action { Down, Move, Up } action;
    Vec2 position;
    /// `kMouse`, or the device's number for the finger.
    std::int64_t finger = kMouse;
};
/// Scrolls the list under the pointer. Anywhere else it is a pinch, and with Shift a twist.
struct Wheel {
    float notches;
    Vec2 position;
};
/// A key that repeats goes down again without having come up.
struct KeyChange {
    Key key;
    bool down;
};
struct Typed {
    std::string text;
};
using Report = std::variant<Pointer, Wheel, KeyChange, Typed>;
} // namespace input

/// The state of the input in this frame.
class Input {
public:
    /// Queues a report for the next frame.
    static void Post(input::Report report);

    static std::span<const Touch> Touches();
    /// Where the mouse or the leading finger is, or last was.
    static Vec2 PointerPosition();
    /// While off, a finger that lands beside another is ignored.
    static void SetMultiTouchEnabled(bool enabled);
    static bool IsMultiTouchEnabled();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1), "Mouse X" and "Mouse Y" (a tenth of the
    /// pointer's movement in this frame). Any other name throws.
    static float Axis(std::string_view name);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

} // namespace engine
