#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// The most pixels that a picture from outside may have; checked before anything is allocated for it.
inline constexpr std::int64_t kMostDecodedPixels = 64'000'000;

/// Decodes a PNG or JPG into `target`, which becomes an applied ARGB32 texture of the picture's size.
/// Anything else, or a picture that is too large, gives false and leaves `target` as it was.
/// Safe on a worker thread for a texture that has never been drawn.
bool DecodeImage(std::span<const std::uint8_t> bytes, Texture& target,
                 std::int64_t mostPixels = kMostDecodedPixels);

/// Both throw for a texture without pixels. JPG has no alpha; the colours are written as they are.
std::vector<std::uint8_t> EncodePng(const Texture& texture);
std::vector<std::uint8_t> EncodeJpg(const Texture& texture, int quality);

} // namespace engine
