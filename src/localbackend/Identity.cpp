/*
 * Loads the secrets that the local server and the game share, or makes them: a self-signed
 * certificate with its key in one file, and an AES key string in another. Each file is read,
 * checked and, if it fails the check, replaced. A file that yields nothing reads as empty text and
 * fails the same check, so a first start and a damaged file take one path.
 */
#include "localbackend/Identity.h"

#include "accounts/protocol/Ciphers.h"
#include "localbackend/Pem.h"
#include "platform/files/Files.h"

#include <openssl/x509v3.h>

namespace localbackend {
namespace {

using accounts::Require;

constexpr std::size_t kLargestSecretFile = 16 << 10;
constexpr std::size_t kAesKeyLength = 60;
constexpr std::string_view kAesKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string ReadSecret(const std::filesystem::path& file) {
    return std::string(
        platform::AsText(platform::ReadFile(file, kLargestSecretFile).value_or(platform::Bytes{})));
}

void WriteSecret(const std::filesystem::path& file, std::string_view text) {
    platform::ReplaceFile(file, platform::AsBytes(text), platform::FileAccess::OwnerOnly);
}

/// What `write` puts into the stream that it is given.
std::string Written(auto write) {
    const MemoryText stream(BIO_new(BIO_s_mem()));
    // Both PEM writers used here return 1 on success.
    Require(stream && write(stream.get()) == 1, "PEM text could not be written.");
    char* text = nullptr;
    // The pointer leads into the stream's own buffer, which need not end in a null, so the text is
    // copied by its length before the stream goes.
    const long size = BIO_get_mem_data(stream.get(), &text);
    return std::string(text, size);
}

// X509_add_ext stores a copy, so the extension made here is freed on return; -1 puts it after the
// others.
bool AddExtension(X509* certificate, int kind, const char* value) {
    const accounts::Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

// Both key usages are named because the server and the game show this same certificate. The
// alternative name has to match the address on which the server listens.
Certificate SelfSigned(EVP_PKEY* key) {
    Certificate owned(X509_new());
    Require(owned && key, "No key could be made.");
    X509* certificate = owned.get();
    // Points into the certificate, which keeps ownership. The common name is added before the
    // issuer is copied from it, so that the two agree, and signing comes last because the
    // signature covers the other fields.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = platform::AsBytes("Trimvale local server").data();
    // It is pinned, so an end date would add no safety: only a day on which the game stops working.
    Require(X509_set_version(certificate, X509_VERSION_3) &&
                ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
                ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z") &&
                ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z") &&
                X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
                X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
                AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1") &&
                AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
                AddExtension(certificate, NID_ext_key_usage, "serverAuth,clientAuth") &&
                X509_sign(certificate, key, EVP_sha256()) > 0,
            "No certificate could be made.");
    return owned;
}

/// Certificate and key share one file, so that they are replaced together.
Identity LoadOrCreateCertificate(const std::filesystem::path& file) {
    const std::string kept = ReadSecret(file);
    Certificate certificate = ReadCertificate(kept);
    PrivateKey key = ReadPrivateKey(kept);
    // The certificate must be signed by the very key beside it, so two valid halves that do not
    // belong together count as damaged.
    const bool sound = certificate && key && X509_verify(certificate.get(), key.get()) == 1;
    if (!sound) {
        ERR_clear_error();
        key.reset(EVP_EC_gen("P-256"));
        certificate = SelfSigned(key.get());
    }

    Identity identity;
    // Written out from the parsed objects, so other text in the file does not reach the identity.
    identity.certificate = Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    identity.privateKey = Written([&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    if (!sound)
        WriteSecret(file, identity.certificate + identity.privateKey);
    return identity;
}

// A kept key is accepted by its length: with a line break added it has 61 characters, and a new
// one is drawn.
std::string LoadOrCreateAesKey(const std::filesystem::path& file) {
    std::string key = ReadSecret(file);
    if (key.size() == kAesKeyLength)
        return key;
    key.clear();
    while (key.size() < kAesKeyLength) {
        // Six bits choose among 64; drawing again for the two spare ones keeps the choice even.
        const std::size_t choice = accounts::SecureRandomBytes(1)[0] & 0x3F;
        // A draw of 61 adds the last character, "9"; 62 and 63 add nothing, and the loop draws
        // again.
        if (choice < kAesKeyAlphabet.size())
            key += kAesKeyAlphabet[choice];
    }
    WriteSecret(file, key);
    return key;
}

} // namespace

// The files are judged apart, so replacing one leaves the other's secret in use.
Identity Identity::LoadOrCreate(const std::filesystem::path& folder) {
    Identity identity = LoadOrCreateCertificate(folder / "identity.pem");
    identity.aesKey = LoadOrCreateAesKey(folder / "aes.key");
    return identity;
}

} // namespace localbackend
