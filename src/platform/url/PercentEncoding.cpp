/*
 * Converts bytes to percent escapes and back, so that decoding restores exactly what was encoded.
 */
#include "platform/url/PercentEncoding.h"

#include <charconv>

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // As unsigned char, a byte above 0x7F stays positive and the shift gives an index from 0 to
    // 15.
    for (const unsigned char c : text) {
        if (IsUnreserved(c))
            encoded += static_cast<char>(c);
        else
            encoded += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%') {
            const std::string_view digits = text.substr(i + 1, 2);
            // Both characters must be used up. In "%4G" from_chars stops after one, and at the end
            // of the text `digits` is too short, so both fail.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() !=
                2)
                return std::nullopt;
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace platform
