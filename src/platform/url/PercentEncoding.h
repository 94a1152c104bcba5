#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Escapes every byte but letters, digits and "-._~", so the result is one path segment, query name or
/// form value whatever `text` holds.
std::string PercentEncode(std::string_view text);

/// Nothing when a "%" is not followed by two hexadecimal digits. A "+" stays a "+".
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace platform
