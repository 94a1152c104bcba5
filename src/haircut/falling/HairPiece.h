#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "foundation/ColorARGB32.h"

namespace engine {
struct Mesh;
class MeshRenderer;
class Rigidbody2D;
} // namespace engine

/// Cut-off hair on its way down: a quad like the hair's own, showing only the pixels that came loose.
class HairPiece : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::Handle<engine::MeshRenderer> meshRenderer;

    /// Both draw the falling pixels of `colors` into `ParticleTexture`, lay the piece over the hair and toss
    /// it. The first takes those pixels from `HairFalls::PixelTable`.
    void ApplyHairImage(std::span<const ColorARGB32> colors, int width, int height,
                        const engine::Transform& originalTransform, const engine::TexturePtr& originalTexture,
                        const engine::TexturePtr& ParticleTexture);
    void ApplyHairImage(std::span<const engine::Vec2i> component, std::span<const engine::Color> colors,
                        int width, int height, const engine::Transform& originalTransform,
                        const engine::TexturePtr& originalTexture, const engine::TexturePtr& ParticleTexture);

private:
    /// `shown` is the part of the picture that has any hair in it.
    void Launch(const engine::TexturePtr& picture, const engine::PixelRect& shown,
                const engine::Transform& hair);
    void CropQuad(const engine::Rect& uvArea);

    /// The quad that the template came with.
    std::shared_ptr<engine::Mesh> wholeQuad;
    static inline std::vector<engine::Color32> newColors;
};
