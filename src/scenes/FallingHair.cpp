/*
 * Sets up the locks that fall when hair is cut. AddFallingHair puts the detector and its polygon
 * on the scalp, then adds a holder in world units for the particle system, which makes its pieces
 * from PieceTemplate.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "haircut/falling/HairFalls.h"
#include "haircut/falling/HairParticleSystem.h"
#include "haircut/falling/HairPiece.h"
#include "scenes/HaircutExtras.h"

namespace scenes {
namespace {

// A lock gives a little hop, drifts, and is off the screen in little more than a second.
constexpr float kPieceMass = 0.08f;
constexpr float kPieceGravityScale = 0.85f;
constexpr float kPieceDamping = 0.8f;

/// Undoes the canvas's scale, so that the pieces can fall between the customer and the bars.
class WorldUnits : public LayoutController {
public:
    void LayoutBeforeChildren() override {
        // With a parent scale of 4 this sets 0.25, giving a world scale of 1, so the physics
        // constants don't depend on the canvas's size.
        GetTransform().localScale = 1.f / GetTransform().Parent()->WorldScale();
    }
};

Template PieceTemplate(MeshPtr quad) {
    // The material is made once, when the template is created, so all its pieces share it along
    // with the quad.
    return [quad, material = std::make_shared<Material>()](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.CreateChild("HairPiece");
        auto& piece = object.Add<HairPiece>();
        piece.meshRenderer = object.Add<MeshRenderer>(quad, material);
        piece.rb2D = object.Add<Rigidbody2D>();
        piece.rb2D->SetMass(kPieceMass);
        piece.rb2D->SetGravityScale(kPieceGravityScale);
        piece.rb2D->SetLinearDamping(kPieceDamping);
        return object;
    };
}

} // namespace

HairParticleSystem& AddHairPieces(SceneObject& holder, MeshPtr layerMesh) {
    auto& pieces = holder.Add<HairParticleSystem>();
    pieces.hairPieceTemplate = PieceTemplate(std::move(layerMesh));
    // One texture for each piece, starting at a single pixel.
    for (int i = 0; i < HairParticleSystem::HairPieceSize; ++i)
        pieces.hairFallsTextures.push_back(std::make_shared<Texture>(1, 1));
    return pieces;
}

void AddFallingHair(MainScene& scene, const HaircutPage& page) {
    CutHair& controller = page.controller;
    controller.HairFallsPolygon = page.scalp.Add<PolygonCollider2D>();
    auto& detector = page.scalp.Add<HairFalls>();
    // HairTexture and HairObj are read here, so the controller must have them before this function
    // is called.
    detector.HairTex = controller.HairTexture;
    detector.hair = controller.HairObj;
    scene.registry.HairFalls = detector;

    SceneObject& pieces = page.beforeCustomer.CreateChild("HairPieces");
    pieces.Add<WorldUnits>();
    scene.registry.HairParticleSystem = AddHairPieces(pieces, page.layerMesh);
}

} // namespace scenes
