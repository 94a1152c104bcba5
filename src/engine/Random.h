#pragma once

#include "engine/Math.h"

namespace engine {

/// The game's one source of chance, seeded by the application. Not for secrets.
class Random {
public:
    /// From `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static Vec3 OnUnitSphere();
};

} // namespace engine
