#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"

namespace HLV {

/// Per-renderer shader overrides, through one shared property block.
class RenderUtilities {
public:
    static inline const engine::PropertyId ColorID{"_Color"};
    static inline const engine::PropertyId MainTexID{"_MainTex"};

    static void InitializeBlock();
    /// The shared block itself, which the next call of any of these overwrites.
    static engine::PropertyBlock& GetShallowMaterialPropertyBlock(const engine::MeshRenderer& renderer);
    static engine::Color PropertyBlockColor(const engine::MeshRenderer& renderer);
    static void SetPropertyBlockColor(engine::MeshRenderer& renderer, const engine::Color& color);
    static void SetPropertyBlockTexture(engine::MeshRenderer& renderer, engine::TexturePtr texture);

    /// Leaves the active render target as it was.
    static void ClearOutRenderTexture(engine::RenderTexturePtr renderTexture);
};

} // namespace HLV
