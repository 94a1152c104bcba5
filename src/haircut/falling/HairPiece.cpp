#include "haircut/falling/HairPiece.h"

#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/RenderUtilities.h"
#include "haircut/falling/HairFalls.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// Degrees from the X axis: always upwards.
constexpr int kFlattestThrowRight = 20, kFlattestThrowLeft = 160;
constexpr float kThrowImpulse = 0.1f;

} // namespace

void HairPiece::ApplyHairImage(std::span<const ColorARGB32> colors, int width, int height,
                               const Transform& originalTransform, const TexturePtr&,
                               const TexturePtr& ParticleTexture) {
    ParticleTexture->Reinitialize(width, height);
    const auto picture = ParticleTexture->EditPixels<ColorARGB32>();
    if (HairFalls::PixelTable)
        for (const PixelRun& run : *HairFalls::PixelTable)
            std::ranges::copy(run.In(colors, width), run.In(picture, width).begin());
    Launch(ParticleTexture, originalTransform);
}

void HairPiece::ApplyHairImage(std::span<const Vec2i> component, std::span<const Color> colors, int width,
                               int height, const Transform& originalTransform, const TexturePtr&,
                               const TexturePtr& ParticleTexture) {
    newColors.resize(colors.size());
    std::ranges::transform(colors, newColors.begin(),
                           [](const Color& color) { return ToColor32(color.WithAlpha(0)); });
    for (const Vec2i& pixel : component) {
        const int index = pixel.x + pixel.y * width;
        newColors[index] = ToColor32(colors[index]);
    }
    ParticleTexture->Reinitialize(width, height);
    ParticleTexture->SetPixels32(newColors);
    Launch(ParticleTexture, originalTransform);
}

void HairPiece::Launch(const TexturePtr& picture, const Transform& hair) {
    picture->Apply();
    HLV::RenderUtilities::SetPropertyBlockTexture(*meshRenderer, picture);

    Transform& transform = GetTransform();
    transform.SetPosition(hair.Position());
    transform.localScale = hair.WorldScale();
    transform.SetRotation(hair.Rotation());

    const float angle = glm::radians<float>(Random::Range(kFlattestThrowRight, kFlattestThrowLeft));
    rb2D->SetVelocity({0, 0});
    rb2D->SetAngularVelocity(0);
    rb2D->AddImpulse(Vec2{std::cos(angle), std::sin(angle)} * kThrowImpulse);
}
