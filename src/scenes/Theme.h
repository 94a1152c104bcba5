#pragma once

#include "engine/Color.h"

/// The look of the interface. Sizes are in the units of a scaled area, which is 480 to 572 wide and 760 to
/// 1070 high whatever the screen.
namespace theme {

using engine::Color;

inline constexpr Color kCream = Color::Hex(0xFFF6E9);
/// Wells and rows on a cream card.
inline constexpr Color kSand = Color::Hex(0xF3E4CE);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kInk = Color::Hex(0x2B2233);
inline constexpr Color kMutedInk = Color::Hex(0x6F6377);
/// For the main action.
inline constexpr Color kCoral = Color::Hex(0xF2545B);
inline constexpr Color kTeal = Color::Hex(0x1F9E9A);
/// For coins.
inline constexpr Color kGold = Color::Hex(0xF7B32B);
/// Messages about something that went wrong, on cream.
inline constexpr Color kAlert = Color::Hex(0xC2303A);
inline constexpr Color kShadow = kInk.WithAlpha(0.32f);
/// Dims what lies behind a pop-up.
inline constexpr Color kScrim = kInk.WithAlpha(0.66f);

inline constexpr float kTiny = 4, kSmall = 8, kMedium = 16, kLarge = 24, kHuge = 32;
inline constexpr float kCardRadius = 24;
inline constexpr float kControlRadius = 16;
inline constexpr float kButtonHeight = 60;
inline constexpr float kIconButtonSize = 54;
/// The band at the top of a page that holds its title and back button.
inline constexpr float kHeaderHeight = 92;

struct TextStyle {
    const char* font;
    float size;
    Color color = kInk;
    Color shadow = Color::Clear();

    constexpr TextStyle In(Color newColor) const { return {font, size, newColor, shadow}; }
    constexpr TextStyle Sized(float newSize) const { return {font, newSize, color, shadow}; }
};

inline constexpr const char* kDisplayFont = "fonts/lobster.otf";
inline constexpr const char* kBoldFont = "fonts/Quicksand-Bold.ttf";
inline constexpr const char* kBodyFont = "fonts/Quicksand-Medium.ttf";
/// Draws a symbol for its name, such as "arrow_back".
inline constexpr const char* kIconFont = "fonts/MaterialIcons-Regular.ttf";

inline constexpr TextStyle kPageTitle{kDisplayFont, 35, kCream, kInk.WithAlpha(0.75f)};
inline constexpr TextStyle kCardTitle{kDisplayFont, 34};
inline constexpr TextStyle kHeading{kBoldFont, 22};
inline constexpr TextStyle kBody{kBodyFont, 19};
inline constexpr TextStyle kCaption{kBoldFont, 15, kMutedInk};

struct ButtonStyle {
    Color fill;
    Color content;
};

inline constexpr ButtonStyle kPrimaryButton{kCoral, kWhite};
inline constexpr ButtonStyle kSecondaryButton{kTeal, kWhite};
inline constexpr ButtonStyle kCoinButton{kGold, kInk};
/// On a backdrop, and on a card.
inline constexpr ButtonStyle kLightButton{kCream, kInk};
inline constexpr ButtonStyle kQuietButton{kSand, kInk};
/// No plate at all.
inline constexpr ButtonStyle kLinkButton{Color::Clear(), Color::Hex(0x147B78)};

} // namespace theme
