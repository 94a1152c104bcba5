/*
 * Converts a texture by copying all its pixels into a new one of the same size, then applying it.
 */
#include "foundation/TextureHelperClass.h"

using namespace engine;

namespace HLV {

TexturePtr TextureHelperClass::ChangeFormat(const Texture& oldTexture, PixelFormat newFormat) {
    auto copy = std::make_shared<Texture>(oldTexture.Width(), oldTexture.Height(), newFormat);
    copy->CopyBlock(oldTexture, oldTexture.Bounds(), {0, 0});
    copy->Apply();
    return copy;
}

} // namespace HLV
