/*
 * Decodes PNG and JPG bytes into textures and encodes textures back, using SDL_image. DecodeImage
 * reads the size from the header itself, so that an oversized picture is turned away before the
 * decoder allocates anything, and the recognised header also selects the decoder. Both encoders
 * share Encode, which collects SDL's output in a vector.
 */
#include "engine/graphics/ImageCodec.h"

#include "engine/graphics/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

struct Header {
    std::int64_t width, height;
    SDL_Surface* (*decode)(SDL_RWops*);
};

// The range must lie within `bytes`, as nothing here checks it. The bytes 1, 2 give 258.
std::int64_t BigEndian(ByteSpan bytes, std::size_t offset, std::size_t length) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, length))
        value = value << 8 | byte;
    return value;
}

std::optional<Header> ReadPngHeader(ByteSpan bytes) {
    constexpr std::array<std::uint8_t, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The fixed start is the signature plus the length and type of the first chunk; the 8 bytes
    // after it are width and height.
    if (bytes.size() < kStart.size() + 8 || !std::equal(kStart.begin(), kStart.end(), bytes.begin()))
        return std::nullopt;
    return Header{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), IMG_LoadPNG_RW};
}

/// Walks the segments up to the start of the frame, which holds the size.
std::optional<Header> ReadJpgHeader(ByteSpan bytes) {
    if (bytes.size() < 2 || BigEndian(bytes, 0, 2) != 0xFFD8)
        return std::nullopt;
    // Nine bytes reach from the marker to the end of the width: marker 2, length 2, precision 1,
    // height 2, width 2.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
        const std::uint8_t marker = bytes[at + 1];
        // C4, C8 and CC lie in the range of frame markers but do not start a frame.
        const bool startsFrame =
            (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame)
            return Header{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), IMG_LoadJPG_RW};
        // A marker without a length would let the decoder find another frame than this walk does.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))
            break;
        const bool isPadding = marker == 0xFF;
        // A segment's length counts its own two bytes but not the marker's, so a length of 16
        // advances 18. Padding advances by one, to the next possible marker.
        at += isPadding ? 1 : 2 + static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

/// The codecs set themselves up on first use, which is not safe on two threads at once.
void EnsureCodecs() {
    // Initialising a local static runs once, and other threads wait for it.
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

template <class Save>
std::vector<std::uint8_t> Encode(const Texture& texture, Save save) {
    EnsureCodecs();
    std::vector<std::uint8_t> bytes;
    // Only the write callback is set, so the save functions must be told not to close the stream.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    if (save(ToSurface(texture).get(), &sink) != 0)
        throw std::runtime_error(std::string{"The picture could not be encoded: "} + SDL_GetError());
    return bytes;
}

} // namespace

bool DecodeImage(ByteSpan bytes, Texture& target, std::int64_t mostPixels) {
    std::optional<Header> header = ReadPngHeader(bytes);
    if (!header)
        header = ReadJpgHeader(bytes);
    // The sides are bounded before they are multiplied, which keeps the product in range. SDL
    // takes the byte count as an int.
    if (!header || bytes.size() > INT_MAX ||
        std::max(header->width, header->height) > Texture::kLargestSide ||
        header->width * header->height > mostPixels)
        return false;

    EnsureCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return false;
    const SurfacePtr surface{header->decode(source)};
    SDL_RWclose(source);
    return surface && FromSurface(*surface, target);
}

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    return Encode(texture,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<std::uint8_t> EncodeJpg(const Texture& texture, int quality) {
    return Encode(texture, [&](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
}

} // namespace engine
