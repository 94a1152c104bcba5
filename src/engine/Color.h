#pragma once

#include <cstdint>

namespace engine {

/// Straight alpha; channels run from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    /// All three run from 0 to 1; hues 0 and 1 are both red.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// One byte a channel, in memory order.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// Clamps, and rounds to the nearest step. NaN gives 0.
constexpr std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>((channel > 0 ? (channel < 1 ? channel : 1) : 0) * 255 + 0.5f);
}

constexpr Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

constexpr Color ToColor(Color32 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

} // namespace engine
