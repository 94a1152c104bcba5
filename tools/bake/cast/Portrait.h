#pragma once

#include "cast/Character.h"
#include "cast/base/Picture.h"
#include "cast/base/View.h"

namespace bake::cast {

/// A small picture that is laid over a box of the skin layer, perhaps at a higher resolution.
struct Overlay {
    Picture picture;
    Box box;
};

struct Layers {
    Picture skin;
    Picture whiskers;
    Picture hair;
    /// In pixels.
    std::vector<vec2> scalp;

    Picture Flatten(bool withHair) const;
};

/// All the pictures of one character.
struct Portrait {
    std::array<Layers, kSides.size()> sides;
    std::optional<Overlay> sharpFace;
    std::vector<Overlay> expressions;
    Picture thumbnail;
    Picture hairstyle;
};

Portrait RenderPortrait(const Character& character);

} // namespace bake::cast
