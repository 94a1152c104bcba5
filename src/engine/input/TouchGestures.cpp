/*
 * Compares this frame's touches with the fingers a component already knows, and raises down,
 * update and up events from the difference. The static measures keep no state: they work out
 * twist, pinch and drag afresh from the current touches and their deltas. Handlers may disable the
 * component in the middle of a loop, so its own list is brought up to date before an event is
 * raised.
 */
#include "engine/input/TouchGestures.h"

#include "engine/Runtime.h"
#include "engine/graphics/Camera.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// Where the fingers that are down are now, and where they were a frame ago.
struct Spread {
    std::vector<Touch> fingers;
    Vec2 center, lastCenter;
};

Spread CurrentSpread() {
    Spread spread;
    const auto touches = Input::Touches();
    // While the wheel makes a gesture, a held mouse button is no part of it.
    const bool wheel = std::ranges::any_of(touches, &Touch::gestureOnly);
    for (const Touch& touch : touches)
        if (touch.phase != TouchPhase::Ended && touch.gestureOnly == wheel)
            spread.fingers.push_back(touch);
    for (const Touch& finger : spread.fingers) {
        // With fingers at (0, 0) and (4, 0), the second having moved by (2, 0), the centre is (2,
        // 0) and was (1, 0).
        spread.center += finger.position / static_cast<float>(spread.fingers.size());
        spread.lastCenter += (finger.position - finger.delta) / static_cast<float>(spread.fingers.size());
    }
    return spread;
}

// Takes the touch by value, so it stays intact if a handler changes the list it came from.
void Raise(Event<const Touch&>& event, Touch touch) {
    platform::Contain("a finger event", [&] { event(touch); });
}

} // namespace

void TouchGestures::OnEnable() {
    Runtime::Current().input.gestureListeners.emplace_back(this);
    Publish();
}

void TouchGestures::OnDisable() {
    std::erase(Runtime::Current().input.gestureListeners, this);
    // The list is emptied before the first event, so a handler that gets back here finds no finger
    // to raise twice. The touches are as last seen, and their phase need not be Ended.
    for (const Touch& finger : std::exchange(fingers, {}))
        Raise(OnFingerUp, finger);
}

void TouchGestures::Publish() {
    for (const Touch& touch : Input::Touches()) {
        const auto known = std::ranges::find(fingers, touch.index, &Touch::index);
        if (touch.phase == TouchPhase::Ended) {
            if (known != fingers.end()) {
                fingers.erase(known);
                Raise(OnFingerUp, touch);
            }
        } else if (known != fingers.end()) {
            *known = touch;
            Raise(OnFingerUpdate, touch);
        } else if (IsLive()) {
            // Must come before the event: if its handler disables the component, `OnDisable` finds
            // the finger and raises its finger-up. The check after it then holds back the update.
            fingers.push_back(touch);
            Raise(OnFingerDown, touch);
            if (IsLive())
                Raise(OnFingerUpdate, touch);
        }
    }
}

float TouchGestures::TwistDegrees() {
    const Spread spread = CurrentSpread();
    if (spread.fingers.size() < 2)
        return 0;
    float radians = 0;
    for (const Touch& finger : spread.fingers) {
        const Vec2 now = finger.position - spread.center;
        const Vec2 before = finger.position - finger.delta - spread.lastCenter;
        // The signed angle from the cross and dot products: from (1, 0) to (0, 1) it is 90
        // degrees. The result is the mean over the fingers.
        radians += std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now));
    }
    return glm::degrees(radians) / static_cast<float>(spread.fingers.size());
}

float TouchGestures::PinchRatio() {
    const Spread spread = CurrentSpread();
    float now = 0, before = 0;
    for (const Touch& finger : spread.fingers) {
        now += glm::distance(finger.position, spread.center);
        before += glm::distance(finger.position - finger.delta, spread.lastCenter);
    }
    // Both sums cover the same fingers, so their ratio is that of the mean distances: a wheel pair
    // going from 60 to 63.6 gives 1.06. Fingers that all shared one spot have no spread to divide
    // by.
    return spread.fingers.size() >= 2 && before > 0 ? now / before : 1;
}

Vec3 TouchGestures::WorldDrag(const Camera& camera) {
    const Spread spread = CurrentSpread();
    // The wheel's pair stays centred; rounding must not read as a drag.
    if (spread.fingers.empty() || spread.fingers.front().gestureOnly)
        return {};
    // A screen point needs a depth to become a world point. The world's origin supplies it, so the
    // drag is exact for things at that depth.
    const float distance = camera.WorldToScreenPoint({0, 0, 0}).z;
    return camera.ScreenToWorldPoint({spread.center, distance}) -
           camera.ScreenToWorldPoint({spread.lastCenter, distance});
}

} // namespace engine
