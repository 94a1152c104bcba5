#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The few text operations that the backend's plain-text formats are read with.
namespace accounts {

/// Keeps empty pieces, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string_view TrimFront(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// A 32-bit decimal integer, with white space around it and a leading sign allowed.
std::optional<int> ParseInt(std::string_view text);

/// The number of characters in UTF-8 text.
std::size_t CharacterCount(std::string_view text);

} // namespace accounts
