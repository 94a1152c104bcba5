#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ColorARGB32.h"

#include <deque>

class HairPiece;

/// The pool of falling pieces. A piece takes the hair's world scale as its own, so this belongs on an object
/// that is neither scaled nor turned.
class HairParticleSystem : public engine::Component {
public:
    /// How many pieces are made ahead of need, and how many textures there are.
    static constexpr int HairPieceSize = 3;

    /// Builds an object with a `HairPiece`.
    engine::Template hairPieceTemplate;
    /// Used in turn, however many pieces there are.
    std::vector<engine::TexturePtr> hairFallsTextures;

    std::deque<engine::Handle<HairPiece>> AvailableHairPieces;
    /// Oldest first.
    std::vector<engine::Handle<HairPiece>> ActiveHairPieces;

    /// An idle piece, or a new one. It is in neither list.
    HairPiece& GetNext();

    /// Both let the falling pixels of `colors` drop from where the hair is, unless `BatchedAmount` or
    /// `component` is too small to see. The pixels are only read during the call.
    bool showHairParticle(int BatchedAmount, std::span<const ColorARGB32> colors, int width, int height,
                          const engine::Transform& originalTransform,
                          const engine::TexturePtr& originalTexture);
    void showHairParticle(std::span<const engine::Vec2i> component, std::span<const engine::Color> colors,
                          int width, int height, const engine::Transform& originalTransform,
                          const engine::TexturePtr& originalTexture);

    /// Takes the piece back once it has had time to leave the screen.
    engine::Routine returnToQueue(engine::Handle<HairPiece> hairPiece, engine::TexturePtr texture = nullptr);
    void HideAll();

    /// Never negative.
    static int Modulus(int a, int b) { return (a % b + b) % b; }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Show(HairPiece& piece);
    void Retire(HairPiece& piece);

    int currentTexture = 0;
    engine::WaitForSeconds forSeconds{4};
};
