#pragma once

#include "engine/Math.h"

namespace engine {

/// The part of the window that the game uses, in pixels, with its origin at the lower left.
class Screen {
public:
    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    /// The factor by which interface sizes follow the screen; about 1 at 540 x 960.
    static float InterfaceScale() { return (Width() + 0.3f * Height()) / 800; }
};

} // namespace engine
