#include "engine/Color.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue * 6, 6.f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace engine
