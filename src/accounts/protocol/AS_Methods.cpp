/*
 * Turns a password into the text sent in its place, by reducing it to ASCII, hashing that and
 * printing the digest in hex.
 */
#include "accounts/protocol/AS_Methods.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace {

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // Continuation bytes have the form 10xxxxxx and add nothing, so a character of several
        // bytes gives one question mark: the bytes C3 A9 become a single ?.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

} // namespace

std::string AS_Methods::Hash(std::string_view password) {
    const std::string ascii = ToAscii(password);
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), nullptr, EVP_sha512(), nullptr) != 1)
        throw std::runtime_error("SHA-512 is not available.");
    // The format applies to each byte, and the padding keeps leading zeros: 0A, not A.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}
