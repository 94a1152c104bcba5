/*
 * Turns a set of loose pixels into a moving quad: they are copied into an otherwise clear texture,
 * the quad is cropped around them and laid over the hair, and the body is thrown. The run-based
 * overload needs `HairFalls::PixelTable` to hold the falling runs of `colors` already; the
 * pixel-list overload rewrites the whole picture and passes on its full bounds. Both end in
 * `Launch`, which applies the texture once the last pixel is written.
 */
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

/// Pixels around the hair that filtering, of the reduced copies too, spreads it over.
constexpr float kFilterReach = 8;

/// Makes the picture all-zero at that size. Wiping only the last piece's hair spares a whole upload.
void Blank(Texture& picture, int width, int height) {
    if (picture.Size() != Vec2i{width, height}) {
        picture.Reinitialize(width, height);
        return;
    }
    static AlphaRuns leftovers;
    // With a threshold of 0, `above` holds the pixels with alpha and `level` those with colour but
    // no alpha; `below` stays empty, since no byte is less than 0.
    leftovers.Scan(picture.RawPixels<ColorARGB32>(), width, height, 0);
    for (const PixelRuns* runs : {&leftovers.above, &leftovers.level})
        ClearRuns(*runs, picture.EditPixels<ColorARGB32>(BoundsOf(*runs)), width);
}

} // namespace

void HairPiece::ApplyHairImage(std::span<const ColorARGB32> colors, int width, int height,
                               const Transform& originalTransform, const TexturePtr&,
                               const TexturePtr& ParticleTexture) {
    Blank(*ParticleTexture, width, height);
    const PixelRect falling = BoundsOf(*HairFalls::PixelTable);
    const auto picture = ParticleTexture->EditPixels<ColorARGB32>(falling);
    for (const PixelRun& run : *HairFalls::PixelTable) {
        const auto from = run.In(colors, width);
        std::copy(from.begin(), from.end(), run.In(picture, width).begin());
    }
    Launch(ParticleTexture, falling, originalTransform);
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
    Launch(ParticleTexture, ParticleTexture->Bounds(), originalTransform);
}

void HairPiece::Launch(const TexturePtr& picture, const PixelRect& shown, const Transform& hair) {
    picture->Apply();
    HLV::RenderUtilities::SetPropertyBlockTexture(*meshRenderer, picture);
    const Vec2 corner{shown.x, shown.y}, size{shown.width, shown.height}, whole{picture->Size()};
    // In a picture 512 wide, hair in columns 100 to 149 gives u from 92/512 to 158/512.
    CropQuad(Rect::Between((corner - kFilterReach) / whole, (corner + size + kFilterReach) / whole));

    Transform& transform = GetTransform();
    transform.SetPosition(hair.Position());
    transform.localScale = hair.WorldScale();
    transform.SetRotation(hair.Rotation());

    const float angle = glm::radians<float>(Random::Range(kFlattestThrowRight, kFlattestThrowLeft));
    // A reused piece may still have the motion of its last fall, and the impulse would add to
    // that.
    rb2D->SetVelocity({0, 0});
    rb2D->SetAngularVelocity(0);
    rb2D->AddImpulse(Vec2{std::cos(angle), std::sin(angle)} * kThrowImpulse);
}

// Blending a clear pixel costs as much as blending hair, and a lock is a small part of its picture.
void HairPiece::CropQuad(const Rect& uvArea) {
    // The first call keeps the full quad aside and gives the renderer a mesh of its own, so each
    // crop starts from the full quad and not from the previous crop.
    if (!wholeQuad)
        wholeQuad = std::exchange(meshRenderer->mesh, std::make_shared<Mesh>());
    Mesh& quad = *meshRenderer->mesh = *wholeQuad;

    constexpr int kOpposite = 2;
    // Vertices 0 and 2 must differ in both u and v, or this divides by zero.
    const Vec2 unitsPerUv =
        Vec2{quad.vertices[kOpposite] - quad.vertices[0]} / (quad.uv[kOpposite] - quad.uv[0]);
    for (std::size_t i = 0; i < quad.vertices.size(); ++i) {
        const Vec2 uv = glm::clamp(quad.uv[i], uvArea.Min(), uvArea.Max());
        // Position and uv shift in proportion, so the picture stays put: at 2 units per uv, a
        // corner moved from u 0 to 0.25 shifts by 0.5 units.
        quad.vertices[i] += Vec3{(uv - quad.uv[i]) * unitsPerUv, 0};
        quad.uv[i] = uv;
    }
}
