/*
 * Converts character and side types to their names, and character names back to types. The tables
 * are indexed by enum value, so their order must match the enums; the assertion checks only the
 * number of character names.
 */
#include "haircut/characters/CharacterType.h"

#include <algorithm>

namespace {

// clang-format off
constexpr auto kCharacterNames = std::to_array<std::string_view>({
    "Selfie", "AfroFemale", "BlackFemale", "BlackMale", "SantaBlack", "SantaWhite", "WheelchairGirl",
    "WhiteFemale", "WhiteMale", "YellowAsian", "BlackKid", "NewFemale", "NewHairMale", "NewMale",
    "SittingBlackMale", "YellowAsian2", "BlackFemale2", "WhiteBoy", "GBoy", "BGirl", "LBGirl", "c3", "c6",
    "c8", "c11", "c14", "c16", "c4", "c9", "c12", "c19", "c20", "c21", "c22", "c15", "c17", "c18", "c23",
    "c24", "c10", "c5", "c25", "c26", "c7", "c13"});
// clang-format on
static_assert(kCharacterNames.size() == kCharacterCount);

// `CutHair::TattoController` compares these with sticker tags, so a changed spelling would hide
// that side's stickers.
constexpr auto kSideNames = std::to_array<std::string_view>({"Front", "Right", "Back", "Left"});

} // namespace

std::string_view ToString(CharacterType type) {
    return kCharacterNames.at(static_cast<std::size_t>(type));
}

std::string_view ToString(SideType side) {
    return kSideNames.at(static_cast<std::size_t>(side));
}

// Needs an exact match, including case: "c3" gives the value at index 21, and "C3" gives nothing.
std::optional<CharacterType> ParseCharacterType(std::string_view name) {
    const auto found = std::find(kCharacterNames.begin(), kCharacterNames.end(), name);
    if (found == kCharacterNames.end())
        return std::nullopt;
    return static_cast<CharacterType>(found - kCharacterNames.begin());
}
