#pragma once

#include <cstdint>

namespace engine {

/// The game clock. It moves only between frames, by whatever the frame loop or a test steps it.
class Time {
public:
    /// Seconds since the application started.
    static double Now();
    /// Seconds from the last frame to this one. A stall counts as a quarter of a second at most.
    static float Delta();
    static std::int64_t FrameCount();
};

} // namespace engine
