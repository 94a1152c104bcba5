#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace engine {

/// Follows each finger from the interface element that it pressed to its click or its drag.
class PointerRouter {
public:
    void Route(std::span<const Touch> touches);
    /// Offers a turn of the wheel to the list at that point; false when there is none.
    static bool Scroll(Vec2 position, float notches);

private:
    struct Press {
        Handle<SceneObject> hit;
        /// The object whose pointer handlers hold the press, until a drag takes it over.
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        bool inside = true;
    };

    void Begin(const Touch& touch, const PointerEvent& event);
    static void Move(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event);

    /// By finger index.
    std::map<int, Press> presses;
};

} // namespace engine
