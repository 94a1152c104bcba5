#pragma once

#include "engine/graphics/Texture.h"

struct SDL_Surface;

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// SDL's pictures have their top row first; these two turn them over.

SurfacePtr ToSurface(const Texture& texture);
/// Makes `target` an applied ARGB32 copy. False, with `target` as it was, when that cannot be done.
bool FromSurface(SDL_Surface& surface, Texture& target);

} // namespace engine
