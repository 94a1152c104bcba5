#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The names are keys of asset folders and of uploaded designs; the player never sees them.
enum class CharacterType {
    // clang-format off
    Selfie, AfroFemale, BlackFemale, BlackMale, SantaBlack, SantaWhite, WheelchairGirl, WhiteFemale,
    WhiteMale, YellowAsian, BlackKid, NewFemale, NewHairMale, NewMale, SittingBlackMale, YellowAsian2,
    BlackFemale2, WhiteBoy, GBoy, BGirl, LBGirl, c3, c6, c8, c11, c14, c16, c4, c9, c12, c19, c20, c21, c22,
    c15, c17, c18, c23, c24, c10, c5, c25, c26, c7, c13
    // clang-format on
};
inline constexpr int kCharacterCount = static_cast<int>(CharacterType::c13) + 1;

/// Turning the head to the right adds 1.
enum class SideType { Front, Right, Back, Left };
inline constexpr std::array kSides{SideType::Front, SideType::Right, SideType::Back, SideType::Left};

/// The member's name.
std::string_view ToString(CharacterType type);
std::string_view ToString(SideType side);
std::optional<CharacterType> ParseCharacterType(std::string_view name);
