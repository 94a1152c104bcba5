#pragma once

#include <string>

namespace support {

/// A self-signed certificate with its key, both as PEM text. It serves as its own authority.
struct TestCertificate {
    std::string certificate;
    std::string key;

    /// `names` as in a subjectAltName extension.
    static TestCertificate Make(const std::string& names = "IP:127.0.0.1");
};

} // namespace support
