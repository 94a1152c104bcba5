#pragma once

#include "engine/graphics/Texture.h"

namespace HLV {

class TextureHelperClass {
public:
    /// A new, applied copy in another pixel format.
    static engine::TexturePtr ChangeFormat(const engine::Texture& oldTexture, engine::PixelFormat newFormat);
    /// The caller owns the result, so there is nothing that could be cached: the same as `ChangeFormat`.
    static engine::TexturePtr ChangeFormatCached(const engine::Texture& oldTexture,
                                                 engine::PixelFormat newFormat) {
        return ChangeFormat(oldTexture, newFormat);
    }
};

} // namespace HLV
