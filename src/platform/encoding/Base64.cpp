#include "platform/encoding/Base64.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

/// OpenSSL counts in `int`, and the text is a third longer than the bytes.
constexpr std::size_t kLargestInput = std::size_t{1} << 30;

} // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kLargestInput)
        throw std::length_error("Too many bytes for Base64");
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    // OpenSSL takes a dash for the end of a PEM body, and would pass over all that follows it.
    if (!context || text.size() > kLargestInput || text.find('-') != std::string_view::npos)
        return std::nullopt;
    EVP_DecodeInit(context.get());

    Bytes bytes(text.size() + 3);
    int body = 0;
    int tail = 0;
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, AsBytes(text).data(),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) != 1)
        return std::nullopt;
    bytes.resize(body + tail);
    return bytes;
}

} // namespace platform
