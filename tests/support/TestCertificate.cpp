/*
 * Makes throwaway self-signed certificates in memory and loads them into TLS contexts. `Make`
 * builds a P-256 key and a certificate signed with it and returns both as PEM text, which
 * `UseCertificate` parses again for a context.
 */
#include "support/TestCertificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace support {
namespace {

constexpr long kValidSeconds = 24 * 60 * 60;

template <class Write>
std::string ToPem(Write write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's own buffer, so it is copied here before the BIO is freed.
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

TestCertificate TestCertificate::Make(const std::string& names) {
    // Gives each certificate its own subject. OpenSSL looks up issuers by name, so equal names
    // could confuse the certificates of two servers.
    static std::atomic<int> made = 0;
    const std::string subject = "Test certificate " + std::to_string(++made);

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> altNames(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
    if (!key || !owner || !altNames)
        throw std::runtime_error("Cannot make a certificate for " + names);

    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a day ago until a day ahead, which tolerates clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject.c_str()), -1, -1, 0);
    // Issuer and subject are the same and the signature is made with the certificate's own key,
    // which makes it self-signed.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_set_pubkey(certificate, key.get());
    X509_add_ext(certificate, altNames.get(), -1);
    // Comes last, as the signature covers the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());

    return {.certificate = ToPem([&](BIO* out) { PEM_write_bio_X509(out, certificate); }),
            .key = ToPem([&](BIO* out) {
                PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

bool UseCertificate(SSL_CTX& context, const std::string& certificate, const std::string& key) {
    // Both readers take from one source in turn, so the certificate has to stand before the key.
    const std::string pem = certificate + key;
    const std::unique_ptr<BIO, decltype(&BIO_free)> source(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> read(
        PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr), X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> readKey(
        PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // The final 1 lets the pair replace one that the context already has. A key that does not
    // belong to the certificate also gives false.
    return read && readKey && SSL_CTX_use_cert_and_key(&context, read.get(), readKey.get(), nullptr, 1) == 1;
}

} // namespace support
