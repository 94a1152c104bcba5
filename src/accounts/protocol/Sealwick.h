#pragma once

#include "accounts/protocol/Ciphers.h"

namespace Sealwick {

enum class CryptType { AES = 0, RSA = 1, RSAwAES = 2 };
enum class CompressionType { None = 0, BZip2 = 1 };

/// Seals text into the Base64 envelopes that the backend opens with the same, configured, keys.
///
/// `AES` has a fixed IV on purpose: the backend matches e-mail addresses by their envelopes. Every
/// operation throws `std::runtime_error` on a missing key or an envelope that does not open.
class Sealwick {
public:
    using Bytes = platform::Bytes;
    using ByteView = accounts::ByteView;
    using AesKeys = accounts::AesKeys;

    Sealwick() = delete;

    static std::string Encrypt(std::string_view data, CryptType cryptType, CompressionType compressType);
    static std::string Decrypt(std::string_view data, CryptType cryptType, CompressionType compressType);

    /// `aesKeys` stands in for the configured key in the `AES` mode.
    static Bytes Encrypt_(ByteView dataByte, CryptType cryptType, CompressionType compressType,
                          const std::optional<AesKeys>& aesKeys = {});
    static Bytes Decrypt_(ByteView dataByte, CryptType cryptType, CompressionType compressType,
                          const std::optional<AesKeys>& aesKeys = {});

    /// The key and IV that the configured key string stands for.
    static AesKeys GetAESKeys_();

    static Bytes BZip2Compress_(ByteView bytes);
    /// Refuses a stream that would grow past `kLargestPlaintext`.
    static Bytes BZip2Depress_(ByteView compbytes);

    static constexpr std::size_t kLargestPlaintext = std::size_t{64} << 20;

private:
    static const std::string& _rsaPublicKey();
    static const std::string& _rsaPrivateKey();
};

} // namespace Sealwick
