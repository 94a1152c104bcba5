#pragma once

#include <cstddef>

namespace accounts {

inline constexpr std::size_t kLongestUserName = 24;

/// A user name goes unescaped into list rows and file names, so it is kept to what is harmless in both.
constexpr bool IsUserNameCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

} // namespace accounts
