/*
 * Collects input reports in a queue and turns them once a frame into touches, key states and a
 * pointer position that game code can query. A report updates what a finger will be, and the touch
 * then catches up one phase a frame, so a tap that begins and ends between two frames is still
 * seen. Wheel turns that the interface does not take become a made-up pair of fingers, which pinch
 * or twist. The order within a frame matters: old state is cleared, reports are taken, touches are
 * rebuilt, and then the interface and the gesture listeners are told.
 */
#include "engine/input/InputSystem.h"

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/input/TouchGestures.h"
#include "engine/ui/TextInput.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::int64_t kWheelFingers[] = {-2, -3};
constexpr float kWheelRadius = 60;
constexpr float kSmallestWheelRadius = 6, kLargestWheelRadius = 600;
// One notch from the starting radius of 60 gives 63.6, and one notch back gives about 56.6.
constexpr float kPinchPerNotch = 1.06f;
constexpr float kDegreesPerNotch = 5;
/// The wheel's fingers lift once it has been still for this long.
constexpr double kWheelRestSeconds = 0.2;
constexpr float kMouseAxisPerPixel = 0.1f;

InputSystem& System() {
    return Runtime::Current().input;
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

} // namespace

void InputSystem::BeginFrame() {
    pressed.reset();
    released.reset();
    // An ended touch has been visible for one frame by now. Removing it frees its index, and lets
    // a waiting finger of the same device be announced below.
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });

    // The queue is emptied before the loop, so a report posted while these are handled waits for
    // the next frame.
    for (const input::Report& report : std::exchange(reports, {}))
        platform::Contain("input", [&] { std::visit([this](const auto& one) { Take(one); }, report); });
    // Comes after the reports, so that a notch from this frame still keeps the gesture going.
    EndIdleWheelGesture();

    touches.clear();
    for (Finger& finger : fingers) {
        Advance(finger);
        if (finger.announced)
            touches.push_back(finger.touch);
    }
    // The pointer key follows the touches, so a press shows up in the frame in which its touch is
    // announced, not when its report came in.
    SetKey(Key::PrimaryPointer,
           std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; }));

    const auto leading = std::ranges::find(touches, false, &Touch::gestureOnly);
    const Vec2 position = leading != touches.end() ? leading->position : mouse;
    // The exchange stores the new position and yields the old one: from (10, 10) to (14, 10) the
    // delta is (4, 0).
    pointerDelta = position - std::exchange(pointer, position);

    Runtime::Current().pointers.Route(touches);
    // Loops over a copy, because a finger event may enable or disable listeners and so change the
    // list. The check skips those that went away meanwhile.
    for (const Handle<TouchGestures>& listener : std::vector(gestureListeners))
        if (listener && listener->IsLive())
            listener->Publish();
}

// Skips lifted fingers, so a device can press again while its earlier touch is still being played
// out. The pointer holds until `fingers` next grows or shrinks.
InputSystem::Finger* InputSystem::FindDown(std::int64_t device) {
    const auto found = std::ranges::find_if(
        fingers, [&](const Finger& finger) { return finger.device == device && !finger.lifted; });
    return found == fingers.end() ? nullptr : &*found;
}

void InputSystem::Land(std::int64_t device, Vec2 position, bool gestureOnly) {
    const Finger finger{device,
                        {.position = position,
                         .startPosition = position,
                         .gestureOnly = gestureOnly,
                         .isMouse = device == input::kMouse},
                        position};
    // Whoever reads "the first two touches" must find the wheel's pair, even while the button is held.
    fingers.insert(gestureOnly ? fingers.begin() : fingers.end(), finger);
}

void InputSystem::Take(const input::Pointer& report) {
    using Action = input::Pointer::Action;
    if (Finger* finger = FindDown(report.finger)) {
        finger->latest = report.position;
        finger->lifted = report.action == Action::Up;
        mouse = report.position;
    } else if (report.action == Action::Down) {
        // Without multi-touch a finger lands only if none is still down; an empty list passes too.
        if (multiTouch || std::ranges::all_of(fingers, &Finger::lifted))
            Land(report.finger, report.position, false);
    }
    if (report.finger == input::kMouse)
        mouse = report.position;
}

void InputSystem::Take(const input::Wheel& report) {
    mouse = report.position;
    if (!wheel) {
        // The interface is asked first, even without multi-touch. Once a gesture has begun,
        // further notches go to it without asking until it rests.
        if (PointerRouter::Scroll(report.position, report.notches) || !multiTouch)
            return;
        wheel = WheelGesture{report.position, kWheelRadius};
        // Both go in at the front, so landing the second one first leaves the pair in the order of
        // `kWheelFingers`.
        Land(kWheelFingers[1], report.position - Vec2{kWheelRadius, 0}, true);
        Land(kWheelFingers[0], report.position + Vec2{kWheelRadius, 0}, true);
    }
    if (held[Bit(Key::Shift)])
        wheel->degrees += report.notches * kDegreesPerNotch;
    else
        wheel->radius = std::clamp(wheel->radius * std::pow(kPinchPerNotch, report.notches),
                                   kSmallestWheelRadius, kLargestWheelRadius);
    wheel->lastTurn = Time::Now();
    PlaceWheelFingers();
}

// Needs both fingers down, as the lookups are not checked. That holds while `wheel` is set,
// because the pair lands when it is set and is lifted when it is reset.
void InputSystem::PlaceWheelFingers() {
    const float angle = glm::radians(wheel->degrees);
    const Vec2 arm = Vec2{std::cos(angle), std::sin(angle)} * wheel->radius;
    FindDown(kWheelFingers[0])->latest = wheel->center + arm;
    FindDown(kWheelFingers[1])->latest = wheel->center - arm;
}

void InputSystem::EndIdleWheelGesture() {
    if (!wheel || Time::Now() - wheel->lastTurn < kWheelRestSeconds)
        return;
    // This just marks the pair as lifted; `Advance` still plays out any remaining movement before
    // it ends them.
    for (const std::int64_t device : kWheelFingers)
        FindDown(device)->lifted = true;
    wheel.reset();
}

void InputSystem::Take(const input::KeyChange& report) {
    // Runs before the field is told, so that the modifiers it receives are current. A repeated
    // key-down changes nothing here but still reaches the field.
    SetKey(report.key, report.down);
    if (TextInput* field = TextInput::Focused(); field && report.down)
        field->Press(report.key, held[Bit(Key::Shift)], held[Bit(Key::Control)]);
}

void InputSystem::Take(const input::Typed& report) {
    if (TextInput* field = TextInput::Focused())
        field->Type(report.text);
}

// Records an edge only on a change, and does so before `held` is overwritten. A key that goes down
// and up between two frames ends as not held, with both edges set.
void InputSystem::SetKey(Key key, bool down) {
    if (held[Bit(key)] != down)
        (down ? pressed : released).set(Bit(key));
    held[Bit(key)] = down;
}

void InputSystem::Advance(Finger& finger) {
    if (!finger.announced) {
        Announce(finger);
        return;
    }
    Touch& touch = finger.touch;
    touch.delta = finger.latest - std::exchange(touch.position, finger.latest);
    // Movement goes before lifting. A finger that lands, moves by 5 and lifts within one frame's
    // reports is announced where it landed, then Moved by 5, then Ended with no delta.
    if (touch.delta != Vec2{0})
        touch.phase = TouchPhase::Moved;
    else
        touch.phase = finger.lifted ? TouchPhase::Ended : TouchPhase::Stationary;
}

void InputSystem::Announce(Finger& finger) {
    // The second tap of a quick double tap waits until the first has been played out.
    const auto anyAnnounced = [&](auto matches) {
        return std::ranges::any_of(fingers,
                                   [&](const Finger& other) { return other.announced && matches(other); });
    };
    if (anyAnnounced([&](const Finger& other) { return other.device == finger.device; }))
        return;

    Touch& touch = finger.touch;
    // Starts over after each step, so it finds the first index that is free: counting from 0 with
    // 0 and 2 taken gives 1.
    while (anyAnnounced([&](const Finger& other) { return other.touch.index == touch.index; }))
        ++touch.index;
    // The wheel's fingers lie to either side of the pointer, so the pointer itself decides what
    // they started over.
    touch.startedOverInterface = HitTest(touch.gestureOnly ? mouse : touch.position) != nullptr;
    finger.announced = true;
}

void Input::Post(input::Report report) {
    System().reports.push_back(std::move(report));
}

// The span looks into a list that `BeginFrame` rebuilds, so it must not be kept for the next
// frame.
std::span<const Touch> Input::Touches() {
    return System().touches;
}

Vec2 Input::PointerPosition() {
    return System().pointer;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    System().multiTouch = enabled;
}

bool Input::IsMultiTouchEnabled() {
    return System().multiTouch;
}

bool Input::IsHeld(Key key) {
    return System().held[Bit(key)];
}

bool Input::WasPressed(Key key) {
    return System().pressed[Bit(key)];
}

bool Input::WasReleased(Key key) {
    return System().released[Bit(key)];
}

float Input::Axis(std::string_view name) {
    // Two keys for one side count once, and opposite sides cancel out: Right with A gives 0.
    const auto either = [](Key first, Key second) { return IsHeld(first) || IsHeld(second) ? 1.f : 0.f; };
    if (name == "Horizontal")
        return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical")
        return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    if (name == "Mouse X")
        return System().pointerDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y")
        return System().pointerDelta.y * kMouseAxisPerPixel;
    throw std::invalid_argument(fmt::format("There is no input axis {}", name));
}

} // namespace engine
