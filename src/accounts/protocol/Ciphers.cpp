/*
 * Wraps OpenSSL for AES-256-CBC, RSA with PKCS #1 padding, random bytes and Base64, on whole
 * buffers in memory. Each cipher has one routine for both ways, and Direction picks the functions
 * and, for RSA, the kind of key and the step through the input. Failed checks go through Require
 * with a message that names the cause.
 */
#include "accounts/protocol/Ciphers.h"

#include "accounts/protocol/OpenSsl.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <array>
#include <limits>

namespace accounts {
namespace {

using platform::Bytes;
using KeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

constexpr std::size_t kAesBlockSize = 16;
// The padding takes at least 11 bytes, so a block of 256 carries up to 245 bytes of data.
constexpr std::size_t kRsaPayloadSize = kRsaBlockSize - RSA_PKCS1_PADDING_SIZE;

// The values are the ones EVP_CipherInit_ex expects: 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// OpenSSL counts in `int`, and what it writes may be longer than what it reads.
int Length(std::size_t size) {
    // Half the range of int also leaves room for Base64, which is about a third longer than its
    // input.
    Require(size < std::numeric_limits<int>::max() / 2, "The data is too long.");
    return static_cast<int>(size);
}

Bytes Aes(Direction direction, ByteView input, const AesKeys& keys) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key or IV
    // would be read past its end.
    Require(keys.key.size() == AesKeys::kKeySize && keys.iv.size() == AesKeys::kIvSize,
            "The AES key or IV has the wrong size.");
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keys.key.data(),
                                         keys.iv.data(), static_cast<int>(direction)) == 1,
            "AES is not available.");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 32 plain bytes become 48. The
    // final resize cuts the buffer to what was written.
    Bytes output(input.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    // The final call writes behind what the update wrote, hence the offset. When decrypting, it
    // fails on bad padding or on input that is not whole blocks.
    Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Length(input.size())) == 1 &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1,
            "The AES padding is wrong.");
    output.resize(body + tail);
    return output;
}

KeyContext OpenRsaKey(Direction direction, std::string_view pem) {
    const bool encrypting = direction == Direction::Encrypt;
    const Owned<BIO, BIO_free> text(BIO_new_mem_buf(pem.data(), Length(pem.size())));
    Require(text != nullptr, "The RSA key is missing.");

    // With no callback, OpenSSL would ask on the terminal for an encrypted key's pass phrase.
    pem_password_cb* noPassPhrase = [](char*, int, int, void*) { return -1; };
    const auto read = encrypting ? PEM_read_bio_PUBKEY : PEM_read_bio_PrivateKey;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(read(text.get(), nullptr, noPassPhrase, nullptr));
    Require(key && EVP_PKEY_is_a(key.get(), "RSA") && EVP_PKEY_get_size(key.get()) == kRsaBlockSize,
            "The RSA key is not a PEM key with a modulus of 256 bytes.");

    // The context holds its own reference to the key, so it stays usable after the local handle is
    // released on return.
    KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    const auto begin = encrypting ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    Require(context && begin(context.get()) == 1 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1,
            "RSA is not available.");
    return context;
}

Bytes Rsa(Direction direction, ByteView input, std::string_view pem) {
    const bool encrypting = direction == Direction::Encrypt;
    const auto transform = encrypting ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    const std::size_t step = encrypting ? kRsaPayloadSize : kRsaBlockSize;
    const KeyContext context = OpenRsaKey(direction, pem);

    Bytes output;
    // Encrypting 300 bytes takes pieces of 245 and 55 and gives two blocks, 512 bytes. Decrypting
    // those steps by 256 and joins the pieces again. Empty input gives empty output, though the
    // key must still be valid.
    for (std::size_t at = 0; at < input.size(); at += step) {
        const ByteView piece = input.subspan(at, std::min(step, input.size() - at));
        std::array<std::uint8_t, kRsaBlockSize> block{};
        // Goes in as the room in the block and comes back as the number of bytes written, which is
        // less than 256 when decrypting.
        std::size_t size = block.size();
        Require(transform(context.get(), block.data(), &size, piece.data(), piece.size()) == 1,
                "An RSA block does not fit the key.");
        output.insert(output.end(), block.begin(), block.begin() + size);
    }
    return output;
}

} // namespace

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), Length(count)) == 1, "There is no secure random source.");
    return bytes;
}

Bytes AesEncrypt(ByteView plain, const AesKeys& keys) {
    return Aes(Direction::Encrypt, plain, keys);
}

Bytes AesDecrypt(ByteView sealed, const AesKeys& keys) {
    return Aes(Direction::Decrypt, sealed, keys);
}

Bytes RsaEncrypt(ByteView plain, std::string_view publicKeyPem) {
    return Rsa(Direction::Encrypt, plain, publicKeyPem);
}

Bytes RsaDecrypt(ByteView sealed, std::string_view privateKeyPem) {
    // Checked here because Rsa accepts a short last piece, which is normal when encrypting.
    Require(sealed.size() % kRsaBlockSize == 0, "The last RSA block is cut short.");
    return Rsa(Direction::Decrypt, sealed, privateKeyPem);
}

std::string ToBase64(ByteView bytes) {
    // Each started group of 3 bytes gives 4 characters, and OpenSSL adds a closing zero that its
    // return value does not count. 4 bytes need room for 9, and the resize leaves 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), Length(bytes.size())));
    return std::string(platform::AsText(text));
}

Bytes FromBase64(std::string_view text) {
    // OpenSSL takes a dash for the end of a PEM body, and would pass over all that follows it.
    Require(text.find('-') == std::string_view::npos, "The text is not Base64.");
    const Owned<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    Require(context != nullptr, "Base64 is not available.");
    EVP_DecodeInit(context.get());

    // Decoding gives at most 3 bytes for 4 characters, so this is ample.
    Bytes bytes(text.size() + 3);
    int body = 0;
    int tail = 0;
    const ByteView input = platform::AsBytes(text);
    // The update returns 0 when it has met the end of the data and -1 on an error, so 0 is
    // accepted. The final call rejects a last group of fewer than four characters.
    Require(EVP_DecodeUpdate(context.get(), bytes.data(), &body, input.data(), Length(input.size())) >= 0 &&
                EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) == 1,
            "The text is not Base64.");
    bytes.resize(body + tail);
    return bytes;
}

} // namespace accounts
