/*
 * Reads a certificate or a private key from PEM text into an owner that frees it, or gives null.
 */
#pragma once

#include "accounts/protocol/OpenSsl.h"

#include <openssl/pem.h>

#include <string_view>

namespace localbackend {

using Certificate = accounts::Owned<X509, X509_free>;
using PrivateKey = accounts::Owned<EVP_PKEY, EVP_PKEY_free>;
using MemoryText = accounts::Owned<BIO, BIO_free>;

namespace detail {

template <class Result>
Result ReadPem(std::string_view pem, auto read) {
    // The stream refers to the caller's text without copying it, which is enough because the
    // reading ends before the return.
    const MemoryText text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    // With no callback, OpenSSL takes this argument as the pass phrase. Given null, it would ask
    // for one on the terminal when a key is encrypted.
    char noPassPhrase[] = "";
    Result result(text ? read(text.get(), nullptr, nullptr, noPassPhrase) : nullptr);
    // Errors stay queued for the thread, where a later TLS call could take them for its own.
    ERR_clear_error();
    return result;
}

} // namespace detail

/// The first of its kind in the text, or null.
inline Certificate ReadCertificate(std::string_view pem) {
    return detail::ReadPem<Certificate>(pem, PEM_read_bio_X509);
}

inline PrivateKey ReadPrivateKey(std::string_view pem) {
    return detail::ReadPem<PrivateKey>(pem, PEM_read_bio_PrivateKey);
}

} // namespace localbackend
