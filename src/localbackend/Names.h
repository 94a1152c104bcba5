#pragma once

#include <string_view>

/// What the server lets into its rows and paths. Replies separate their fields with "@", ";" and "-", and
/// cannot escape them.
namespace localbackend {

/// Letters, digits, "_" and ".", and no longer than the sign-up page allows.
bool IsUserName(std::string_view name);

/// A user name's characters, ending in ".png".
bool IsPictureName(std::string_view name);

/// Short text that can stand in a design's row.
bool IsRowText(std::string_view text);

/// Whether the bytes begin and end as a PNG file does, and announce a size that the game can show.
bool IsPng(std::string_view bytes);

} // namespace localbackend
