#pragma once

#include "sound/Signal.h"

#include <string_view>

namespace bake::sound {

struct ToolSound {
    std::string_view name;
    Signal (*makeLoop)();
    double decibels; ///< Lower for the steady and the bright ones, which seem louder than they measure.
};

std::span<const ToolSound> ToolSounds();

} // namespace bake::sound
