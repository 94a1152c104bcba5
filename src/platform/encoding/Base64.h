#pragma once

#include "platform/files/Files.h"

namespace platform {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(std::span<const std::uint8_t> bytes);
/// Passes over white space; nothing for a text that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace platform
