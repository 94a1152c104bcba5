/*
 * Converts between UTF-8 bytes and code points. Decoding never fails: TakeCharacter gives a
 * replacement mark for a malformed sequence and goes on from the next byte.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the checks, so a bad sequence costs one byte and decoding
    // still advances.
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1)
        return kReplacement;

    // Keeps the lead's payload bits. E2 82 AC has length 3 and mask 0x0F, and builds 0x2, 0x82 and
    // then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // A length mismatch means an overlong form, such as C0 AF for 0x2F.
    if (EncodedLength(code) != length || isSurrogate || code > 0x10FFFF)
        return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty())
        codes += TakeCharacter(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int length = EncodedLength(code);
        // The cast below keeps the low byte: 0xFF00 >> 2 is 0x3FC0, giving C0.
        const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
        bytes += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

} // namespace engine
