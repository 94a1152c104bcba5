/*
 * Turns a secret into text that can be kept, and checks a later secret against it. Both ways go
 * through `HashUnder`: a new secret gets a random salt, a check reuses the one in front of the
 * kept text.
 */
#include "localbackend/SecretHash.h"

#include "accounts/protocol/Ciphers.h"
#include "accounts/protocol/OpenSsl.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace localbackend {
namespace {

// Kept hashes do not record these: changing one locks every player out.
constexpr std::uint64_t kCost = 1 << 15;
constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kParallelism = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;

// scrypt needs slightly over 128 * 32768 * 8 bytes, which is 32 MiB, and fails under a lower
// limit.
constexpr std::uint64_t kMemoryLimit = 64 << 20;
constexpr char kAfterSalt = ':';

std::string HashUnder(std::string_view salt, std::string_view secret) {
    platform::Bytes hash(kHashSize);
    accounts::Require(EVP_PBE_scrypt(secret.data(), secret.size(), platform::AsBytes(salt).data(),
                                     salt.size(), kCost, kBlockSize, kParallelism, kMemoryLimit, hash.data(),
                                     hash.size()) == 1,
                      "scrypt is not available.");
    return std::string(salt) + kAfterSalt + accounts::ToBase64(hash);
}

} // namespace

std::string HashSecret(std::string_view secret) {
    return HashUnder(accounts::ToBase64(accounts::SecureRandomBytes(kSaltSize)), secret);
}

bool SecretMatches(std::string_view secret, std::string_view kept) {
    // Base64 has no colon, so the first one ends the salt. With none, all of `kept` serves as salt
    // and the longer result cannot match.
    const std::string offered = HashUnder(kept.substr(0, kept.find(kAfterSalt)), secret);
    return offered.size() == kept.size() && CRYPTO_memcmp(offered.data(), kept.data(), kept.size()) == 0;
}

} // namespace localbackend
