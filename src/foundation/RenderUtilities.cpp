/*
 * Reads and changes single shader properties of a renderer through one block that all calls share.
 * A change copies the renderer's overrides into the block, sets one value and assigns the block
 * back.
 */
#include "foundation/RenderUtilities.h"

using namespace engine;

namespace HLV {
namespace {

std::optional<PropertyBlock> propertyBlock;

void Override(MeshRenderer& renderer, PropertyId id, PropertyBlock::Value value) {
    // Starts from the renderer's current overrides; with an empty block, setting a colour would
    // drop a texture set earlier.
    PropertyBlock& block = RenderUtilities::GetShallowMaterialPropertyBlock(renderer);
    block.Set(id, std::move(value));
    renderer.overrides = block;
    // Or the shared block would keep the last texture alive.
    block.Clear();
}

} // namespace

void RenderUtilities::InitializeBlock() {
    if (!propertyBlock)
        propertyBlock.emplace();
}

PropertyBlock& RenderUtilities::GetShallowMaterialPropertyBlock(const MeshRenderer& renderer) {
    InitializeBlock();
    return *propertyBlock = renderer.overrides;
}

Color RenderUtilities::PropertyBlockColor(const MeshRenderer& renderer) {
    // Without a colour override the result is Color::Clear(), not the material's own colour.
    return GetShallowMaterialPropertyBlock(renderer).Get(ColorID, Color::Clear());
}

void RenderUtilities::SetPropertyBlockColor(MeshRenderer& renderer, const Color& color) {
    Override(renderer, ColorID, color);
}

void RenderUtilities::SetPropertyBlockTexture(MeshRenderer& renderer, TexturePtr texture) {
    Override(renderer, MainTexID, std::move(texture));
}

void RenderUtilities::ClearOutRenderTexture(RenderTexturePtr renderTexture) {
    // Clearing works on the active target only, so the texture takes that place briefly; without
    // the restore, later drawing would land in it.
    const RenderTexturePtr previous = RenderTexture::Active();
    RenderTexture::SetActive(std::move(renderTexture));
    RenderTexture::ClearActive(Color::Clear());
    RenderTexture::SetActive(previous);
}

} // namespace HLV
