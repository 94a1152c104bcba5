/*
 * Copies pictures between textures and SDL surfaces row by row, turning them over on the way.
 */
#include "engine/graphics/Surface.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// Steps by `pitch`, since SDL may pad its rows. In a surface 4 high, y = 0 gives row 3, the last
// in memory.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

} // namespace

void FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr ToSurface(const Texture& texture) {
    // SDL's RGBA32 is named by byte order on any machine, so `ReadRow` can write its colours
    // straight into the surface.
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || texture.IsEmpty())
        throw std::runtime_error("The texture has no pixels to make a picture of");
    for (int y = 0; y < surface->h; ++y)
        texture.ReadRow(
            0, y, {static_cast<Color32*>(RowFromBottom(*surface, y)), static_cast<std::size_t>(surface->w)});
    return surface;
}

bool FromSurface(SDL_Surface& surface, Texture& target) {
    if (std::max(surface.w, surface.h) > Texture::kLargestSide)
        return false;
    // Both the size check and the conversion come before `Reinitialize`, which wipes the target,
    // so a failure leaves it untouched.
    const SurfacePtr converted{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB32, 0)};
    if (!converted)
        return false;
    target.Reinitialize(surface.w, surface.h, PixelFormat::ARGB32);
    const std::span<std::uint8_t> pixels = target.EditPixels();
    const std::size_t rowSize = static_cast<std::size_t>(surface.w) * 4;
    // The test of `rowSize` keeps an empty picture from indexing an empty span.
    for (int y = 0; y < surface.h && rowSize > 0; ++y)
        std::memcpy(&pixels[y * rowSize], RowFromBottom(*converted, y), rowSize);
    target.Apply();
    return true;
}

} // namespace engine
