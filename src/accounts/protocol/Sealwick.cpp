/*
 * Seals and opens the envelopes exchanged with the backend. The text methods add Base64 around the
 * byte methods, which compress before they encrypt and undo the two in the opposite order. `AES`
 * uses a key and IV derived from the configured string unless the caller passes its own, `RSA`
 * encrypts the data itself, and `RSAwAES` puts a fresh AES key under RSA in front of the data.
 * Keys are looked up in the configuration when an operation needs them.
 */
#include "accounts/protocol/Sealwick.h"

#include "platform/config/Config.h"

#include <bzlib.h>

#include <algorithm>

namespace Sealwick {
namespace {

using accounts::AesKeys;
using accounts::ByteView;
using accounts::kRsaBlockSize;
using platform::Bytes;

constexpr int kBZip2BlockSize = 9;

Bytes Joined(Bytes first, ByteView second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The result is one RSA block of 256 bytes followed by the AES data. Key and IV make 48 bytes,
// which fit in a single block, and `OpenWithEnclosedKey` relies on that when it splits the
// envelope at a fixed place.
Bytes SealUnderFreshKey(ByteView plain, std::string_view publicKey) {
    const AesKeys keys{accounts::SecureRandomBytes(AesKeys::kKeySize),
                       accounts::SecureRandomBytes(AesKeys::kIvSize)};
    return Joined(accounts::RsaEncrypt(Joined(keys.key, keys.iv), publicKey), AesEncrypt(plain, keys));
}

Bytes OpenWithEnclosedKey(ByteView sealed, std::string_view privateKey) {
    // Taking the first 256 bytes of a shorter span would be undefined behaviour.
    if (sealed.size() < kRsaBlockSize)
        throw std::runtime_error("The envelope is cut short.");
    const Bytes head = accounts::RsaDecrypt(sealed.first(kRsaBlockSize), privateKey);
    if (head.size() < AesKeys::kKeySize + AesKeys::kIvSize)
        throw std::runtime_error("The envelope holds no key.");
    // Bytes 0 to 31 are the key and 32 to 47 the IV; any further bytes are ignored.
    const auto iv = head.begin() + AesKeys::kKeySize;
    return AesDecrypt(sealed.subspan(kRsaBlockSize),
                      AesKeys{{head.begin(), iv}, {iv, iv + AesKeys::kIvSize}});
}

/// libbz2 only reads its source, but wants it neither const nor null.
char* AsSource(ByteView bytes) {
    return const_cast<char*>(bytes.empty() ? "" : platform::AsText(bytes).data());
}

char* AsTarget(Bytes& bytes) {
    return reinterpret_cast<char*>(bytes.data());
}

} // namespace

std::string Sealwick::Encrypt(std::string_view data, CryptType cryptType, CompressionType compressType) {
    return accounts::ToBase64(Encrypt_(platform::AsBytes(data), cryptType, compressType));
}

std::string Sealwick::Decrypt(std::string_view data, CryptType cryptType, CompressionType compressType) {
    return std::string(platform::AsText(Decrypt_(accounts::FromBase64(data), cryptType, compressType)));
}

Bytes Sealwick::Encrypt_(ByteView dataByte, CryptType cryptType, CompressionType compressType,
                         const std::optional<AesKeys>& aesKeys) {
    // Compression has to come first, since encrypted bytes hardly shrink. The call to itself with
    // `None` then does the encryption alone.
    if (compressType == CompressionType::BZip2)
        return Encrypt_(BZip2Compress_(dataByte), cryptType, CompressionType::None, aesKeys);
    switch (cryptType) {
    case CryptType::AES:
        return AesEncrypt(dataByte, aesKeys ? *aesKeys : GetAESKeys_());
    case CryptType::RSA:
        return accounts::RsaEncrypt(dataByte, _rsaPublicKey());
    case CryptType::RSAwAES:
        return SealUnderFreshKey(dataByte, _rsaPublicKey());
    }
    // Reached only by a value outside the enumeration.
    return {};
}

Bytes Sealwick::Decrypt_(ByteView dataByte, CryptType cryptType, CompressionType compressType,
                         const std::optional<AesKeys>& aesKeys) {
    if (compressType == CompressionType::BZip2)
        return BZip2Depress_(Decrypt_(dataByte, cryptType, CompressionType::None, aesKeys));
    switch (cryptType) {
    case CryptType::AES:
        return AesDecrypt(dataByte, aesKeys ? *aesKeys : GetAESKeys_());
    case CryptType::RSA:
        return accounts::RsaDecrypt(dataByte, _rsaPrivateKey());
    case CryptType::RSAwAES:
        return OpenWithEnclosedKey(dataByte, _rsaPrivateKey());
    }
    return {};
}

AesKeys Sealwick::GetAESKeys_() {
    const std::string& keyString = platform::Get<platform::Config>().aesKey;
    if (keyString.empty())
        throw std::runtime_error("No encryption key is configured.");

    const std::size_t size = keyString.size();
    // Repeats a short string until it has more than 32 characters: one of 10 gets 1 + 32 / 10 = 4
    // copies, 40 characters in all. The key is the first 32 of them and the IV the last 16 read
    // backwards. Changing this would make existing `AES` envelopes unreadable.
    const std::size_t copies = size >= AesKeys::kKeySize ? 1 : 1 + AesKeys::kKeySize / size;
    Bytes sequence;
    for (std::size_t i = 0; i < copies; ++i)
        sequence.insert(sequence.end(), keyString.begin(), keyString.end());
    return {{sequence.begin(), sequence.begin() + AesKeys::kKeySize},
            {sequence.rbegin(), sequence.rbegin() + AesKeys::kIvSize}};
}

Bytes Sealwick::BZip2Compress_(ByteView bytes) {
    if (bytes.size() > kLargestPlaintext)
        throw std::runtime_error("The data is too long.");
    // The bound that libbz2 guarantees: one per cent more, and 600 bytes.
    Bytes packed(bytes.size() + bytes.size() / 100 + 600);
    // Goes in as the room available and comes back as the length used. The limit above keeps it
    // within 32 bits.
    auto size = static_cast<unsigned>(packed.size());
    if (BZ2_bzBuffToBuffCompress(AsTarget(packed), &size, AsSource(bytes), bytes.size(), kBZip2BlockSize, 0,
                                 0) != BZ_OK)
        throw std::runtime_error("The data could not be compressed.");
    packed.resize(size);
    return packed;
}

Bytes Sealwick::BZip2Depress_(ByteView compbytes) {
    // The stream does not say how long it unpacks to, so the room grows until it is enough.
    constexpr std::size_t kFirstRoom = 4096;
    // The rooms run from 4 KiB in steps of four and the eighth is exactly 64 MiB, so the full
    // limit is tried. Another first room or factor could stop short of it and refuse data that
    // `BZip2Compress_` accepts.
    for (std::size_t room = kFirstRoom; room <= kLargestPlaintext; room *= 4) {
        Bytes plain(room);
        auto size = static_cast<unsigned>(room);
        const int result =
            BZ2_bzBuffToBuffDecompress(AsTarget(plain), &size, AsSource(compbytes), compbytes.size(), 0, 0);
        if (result == BZ_OK) {
            plain.resize(size);
            return plain;
        }
        // Only a lack of room is worth another try, which unpacks from the start again; other
        // errors would recur.
        if (result != BZ_OUTBUFF_FULL)
            throw std::runtime_error("The data is not a whole bzip2 stream.");
    }
    throw std::runtime_error("The data unpacks to too much.");
}

const std::string& Sealwick::_rsaPublicKey() {
    return platform::Get<platform::Config>().rsaPublicKey;
}

const std::string& Sealwick::_rsaPrivateKey() {
    return platform::Get<platform::Config>().rsaPrivateKey;
}

} // namespace Sealwick
