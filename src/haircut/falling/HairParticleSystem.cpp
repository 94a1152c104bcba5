/*
 * Shows cut hair dropping by lending out pooled pieces: a request takes an idle piece, has it draw
 * the hair into the current texture, activates it and starts a timed routine that puts it back. A
 * piece moves from the idle queue to the active list and back, and is in neither while it is being
 * drawn. Both request overloads share that path and the texture index.
 */
#include "haircut/falling/HairParticleSystem.h"

#include "foundation/TextureHelperClass.h"
#include "haircut/falling/HairPiece.h"
#include "shell/pages.h"

#include <array>

using namespace engine;

namespace {

constexpr int kFewestPixelsShown = 30;

} // namespace

void HairParticleSystem::OnStart() {
    std::array<HairPiece*, HairPieceSize> pieces;
    for (int i = 0; i < HairPieceSize; ++i) {
        pieces[i] = &GetNext();
        TexturePtr& texture = hairFallsTextures.at(i);
        texture = HLV::TextureHelperClass::ChangeFormat(*texture, PixelFormat::ARGB32);
        texture->name = "HairFallsTexture-" + std::to_string(i);
    }
    // Retired only after all of them are taken: retiring each at once would let `GetNext` hand out
    // the same piece again, leaving a pool of one.
    for (HairPiece* piece : pieces)
        Retire(*piece);
}

void HairParticleSystem::OnDisable() {
    // Deactivation stops the returns, and would leave the pieces falling for ever.
    HideAll();
    pages::CleanupTextures(hairFallsTextures);
}

HairPiece& HairParticleSystem::GetNext() {
    if (AvailableHairPieces.empty()) {
        const auto hide = [](SceneObject& piece) { piece.SetActive(false); };
        return *Instantiate(hairPieceTemplate, &Owner(), hide).Get<HairPiece>();
    }
    HairPiece& piece = *AvailableHairPieces.front();
    AvailableHairPieces.pop_front();
    return piece;
}

bool HairParticleSystem::showHairParticle(int BatchedAmount, std::span<const ColorARGB32> colors, int width,
                                          int height, const Transform& originalTransform,
                                          const TexturePtr& originalTexture) {
    if (BatchedAmount < kFewestPixelsShown)
        return false;
    HairPiece& piece = GetNext();
    piece.ApplyHairImage(colors, width, height, originalTransform, originalTexture,
                         hairFallsTextures[currentTexture]);
    Show(piece);
    return true;
}

void HairParticleSystem::showHairParticle(std::span<const Vec2i> component, std::span<const Color> colors,
                                          int width, int height, const Transform& originalTransform,
                                          const TexturePtr& originalTexture) {
    if (std::ssize(component) < kFewestPixelsShown)
        return;
    HairPiece& piece = GetNext();
    piece.ApplyHairImage(component, colors, width, height, originalTransform, originalTexture,
                         hairFallsTextures[currentTexture]);
    Show(piece);
}

void HairParticleSystem::Show(HairPiece& piece) {
    piece.Owner().SetActive(true);
    ActiveHairPieces.emplace_back(piece);
    // Started before the index moves on, so the routine gets the texture that this piece was drawn
    // into.
    StartRoutine(returnToQueue(piece, hairFallsTextures[currentTexture]));
    // With three textures the index runs 0, 1, 2, 0.
    currentTexture = Modulus(currentTexture + 1, static_cast<int>(hairFallsTextures.size()));
}

Routine HairParticleSystem::returnToQueue(Handle<HairPiece> hairPiece, TexturePtr) {
    co_await forSeconds;
    Retire(*hairPiece);
}

void HairParticleSystem::HideAll() {
    // A return still waiting would retire its piece a second time, and the idle queue would then
    // hold it twice.
    StopAllRoutines();
    while (!ActiveHairPieces.empty())
        Retire(*ActiveHairPieces.front());
}

void HairParticleSystem::Retire(HairPiece& piece) {
    piece.Owner().SetActive(false);
    // Finds nothing for a piece that was not shown yet, as in `OnStart`.
    std::erase(ActiveHairPieces, &piece);
    AvailableHairPieces.emplace_back(piece);
}
