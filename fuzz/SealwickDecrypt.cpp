// The envelopes that the account host sends, in every mode. Bytes that the fuzzer makes seldom open, so
// half the inputs are sealed first under the configured key, which lets the unpacking see them.

#include "Target.h"
#include "accounts/protocol/Sealwick.h"
#include "platform/config/Config.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace {

using Sealwick::CompressionType;
using Sealwick::CryptType;

std::string Pem(EVP_PKEY* key, bool isPrivate) {
    BIO* bio = BIO_new(BIO_s_mem());
    if (isPrivate)
        PEM_write_bio_PrivateKey_traditional(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

/// Keys of the same kinds as a real installation's, made once.
void Configure() {
    static const bool done = [] {
        auto& config = fuzz::Configured();
        EVP_PKEY* key = EVP_RSA_gen(2048);
        config.rsaPrivateKey = Pem(key, true);
        config.rsaPublicKey = Pem(key, false);
        EVP_PKEY_free(key);
        return true;
    }();
    (void)done;
}

} // namespace

FUZZ_TARGET(SealwickDecrypt) {
    Configure();
    const auto [selector, rest] = fuzz::Split(input);
    const auto crypt = static_cast<CryptType>(selector % 3);
    const auto compression = static_cast<CompressionType>(selector / 3 % 2);
    try {
        switch (selector / 6 % 3) {
        case 0:
            (void)::Sealwick::Sealwick::Decrypt(fuzz::Text(rest), crypt, compression);
            break;
        case 1:
            (void)::Sealwick::Sealwick::Decrypt_(rest, crypt, compression);
            break;
        default: {
            const auto sealed = ::Sealwick::Sealwick::Encrypt_(rest, CryptType::AES, CompressionType::None);
            const auto plain = ::Sealwick::Sealwick::Decrypt_(sealed, CryptType::AES, compression);
            if (compression == CompressionType::None && !std::ranges::equal(plain, rest))
                __builtin_trap();
        }
        }
    } catch (const std::runtime_error&) {
    }
}
