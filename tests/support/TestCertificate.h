#pragma once

#include <openssl/types.h>

#include <string>

namespace support {

/// A self-signed certificate with its key, both as PEM text. It serves as its own authority.
struct TestCertificate {
    std::string certificate;
    std::string key;

    /// `names` as in a subjectAltName extension.
    static TestCertificate Make(const std::string& names = "IP:127.0.0.1");
};

/// Makes `context` show the certificate, given with its key as PEM texts. False when either cannot be read.
bool UseCertificate(SSL_CTX& context, const std::string& certificate, const std::string& key);

} // namespace support
