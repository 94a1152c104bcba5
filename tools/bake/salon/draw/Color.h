#pragma once

#include <cstdint>

namespace bake::salon {

/// sRGB with straight alpha, each channel 0..1.
struct Color {
    double r, g, b, a;

    constexpr Color(double r, double g, double b, double a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(std::uint32_t hex)
        : Color((hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1) {}

    constexpr Color Alpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mix(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    /// Light is warm and shade is plum, so that nothing ever turns grey.
    constexpr Color Lighter(double t) const { return Mix({1, 0.99, 0.94, a}, t); }
    constexpr Color Darker(double t) const {
        return Mix({r * r * 0.36, g * g * 0.2, b * b * 0.26 + 0.1, a}, t);
    }
    /// On a side turned from the light: darker, and richer too.
    constexpr Color Shaded() const { return {r * r * 0.68, g * g * 0.52, b * b * 0.58 + 0.05, a}; }
};

// The interface's colours.
inline constexpr Color kCream{0xFFF6E9};
inline constexpr Color kInk{0x2B2233};
inline constexpr Color kCoral{0xF2545B};
inline constexpr Color kTeal{0x1F9E9A};
inline constexpr Color kGold{0xF7B32B};

// Their companions in the pictures.
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kPink{0xFF8FB1};
inline constexpr Color kOrange{0xFF8A3D};
inline constexpr Color kMint{0x8FD8C6};
inline constexpr Color kAqua{0x2CC4BC};
inline constexpr Color kSky{0x55B7F0};
inline constexpr Color kViolet{0x9468E0};
inline constexpr Color kLeaf{0x4FAE62};
inline constexpr Color kSteel{0xCFDAE8};
inline constexpr Color kSlate{0x565073};
inline constexpr Color kWood{0xC98650};
inline constexpr Color kLamplight{0xFFE9B0};
inline constexpr Color kShade{0x3A1B3D};

/// For rows of things that should each have a colour of their own.
constexpr Color Festive(int index) {
    constexpr Color colors[] = {kCoral, kGold, kAqua, kPink, kViolet, kSky};
    return colors[(index % 6 + 6) % 6];
}

} // namespace bake::salon
