#pragma once

#include "engine/Color.h"

/// One pixel as it lies in the memory of an ARGB32 texture.
struct ColorARGB32 {
    std::uint8_t a = 0, r = 0, g = 0, b = 0;

    constexpr operator engine::Color32() const { return {r, g, b, a}; }
    bool operator==(const ColorARGB32&) const = default;
};

static_assert(sizeof(ColorARGB32) == 4);
