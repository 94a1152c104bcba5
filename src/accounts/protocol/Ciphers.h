#pragma once

#include "platform/files/Files.h"

/// The primitives behind `Sealwick`. Each throws `std::runtime_error` on a bad key or bad input.
namespace accounts {

using ByteView = std::span<const std::uint8_t>;

struct AesKeys {
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;

    platform::Bytes key;
    platform::Bytes iv;
};

/// The RSA modulus, and so every encrypted block, has this many bytes.
inline constexpr std::size_t kRsaBlockSize = 256;

platform::Bytes SecureRandomBytes(std::size_t count);

/// AES-256-CBC with PKCS#7 padding.
platform::Bytes AesEncrypt(ByteView plain, const AesKeys& keys);
platform::Bytes AesDecrypt(ByteView sealed, const AesKeys& keys);

/// RSA with PKCS#1 v1.5 padding, in as many blocks as it takes.
platform::Bytes RsaEncrypt(ByteView plain, std::string_view publicKeyPem);
platform::Bytes RsaDecrypt(ByteView sealed, std::string_view privateKeyPem);

/// Standard Base64 with padding. Decoding skips white space.
std::string ToBase64(ByteView bytes);
platform::Bytes FromBase64(std::string_view text);

} // namespace accounts
