#include "engine/graphics/MeshRenderer.h"
#include "haircut/view/CharacterScaleUp.h"
#include "painting/Vexl_Paintable.h"
#include "scenes/HaircutPage.h"
#include "shell/GameController.h"

namespace scenes {
namespace {

constexpr float kLayerSize = 2 * kLayerHalfSize;
constexpr float kPictureSize = 1024;
constexpr int kExpressionCount = 3;
constexpr int kUndoSteps = 10;

/// The customer's square is this many pixels a side on a 540 x 960 screen, and follows the screen from there.
constexpr float kSquarePixels = 648;
constexpr float kBaseScreenSize = 540 + 0.2f * 960;
/// What zooming out tends to. Any smaller, and the stamps of a stroke would lie too far apart to meet.
constexpr float kLeastScaleFactor = 0.3f;
/// So far off that the customer is in proportion to every real screen.
constexpr float kGreatestScaleFactor = 100;

/// Zooming closes in on the brow: this far above the middle of the square, in sides of it, and of the screen,
/// in widths of it. Together they leave the tallest hair inside the photo camera's frame.
constexpr float kFocusInSquare = 0.11f, kFocusOnScreen = 0.2f;
/// The view's width sets the bounds of panning, which at this share of the screen's are alike on both sides.
constexpr float kViewWidth = 0.367f;
/// In sides of the square: enough for a customer who is zoomed out and pushed to the top of the screen.
constexpr float kCapeLength = 12;

/// Texture coordinates run against X, which the layers' half turn puts right.
MeshPtr MirroredQuad(float bottom, float height, float uvBottom, float uvHeight) {
    return Mesh::Quad({-kLayerHalfSize, bottom, kLayerSize, height}, {1, uvBottom, -1, uvHeight});
}

/// The skin's bottom row, drawn out downwards from just inside the picture.
MeshPtr CapeQuad() {
    constexpr float length = kCapeLength * kLayerSize, overlap = kLayerSize / kPictureSize;
    return MirroredQuad(-kLayerHalfSize - length, length + overlap, 0.5f / kPictureSize, 0);
}

SceneObject& AddView(MainScene& scene, SceneObject& page) {
    SceneObject& stage = page.CreateRect("Stage");
    stage.layer = layer::kPortrait;
    stage.GetRect().anchorMin.y = stage.GetRect().anchorMax.y = 0.5f;
    stage.Add<AspectRatioFitter>().mode = AspectRatioFitter::Mode::HeightFromWidth;

    SceneObject& focus = stage.CreateRect("Focus");
    focus.GetRect().anchorMin.y = focus.GetRect().anchorMax.y = 0.5f + kFocusOnScreen;

    SceneObject& view = focus.CreateRect("CharacterView");
    view.GetRect().anchorMin.x = (1 - kViewWidth) / 2;
    view.GetRect().anchorMax.x = (1 + kViewWidth) / 2;

    auto& scaler = view.Add<RectScaleWithScreen>();
    scaler.defaultSize = Vec3(kSquarePixels / kLayerSize / kCharacterScale);
    scaler.baseScreenSize = kBaseScreenSize;
    scaler.minScaleFactor = kLeastScaleFactor;
    scaler.maxScaleFactor = kGreatestScaleFactor;
    scene.registry.CharacterScaleUp = view.Add<CharacterScaleUp>();
    scene.registry.CharacterScaleUp->RectScaleWithScreen = scaler;
    return view;
}

/// For a texture that the main menu shrinks.
TexturePtr AddWorkTexture(MainScene& scene) {
    return scene.registry.GameController->make1by1.emplace_back(
        std::make_shared<Texture>(1, 1, PixelFormat::ARGB32));
}

void AddWorkTextures(MainScene& scene, CutHair& haircut) {
    haircut.WhiskersTexture = AddWorkTexture(scene);
    haircut.HairTexture = AddWorkTexture(scene);
    for (const SideType side : kSides)
        haircut.SideTextures.push_back({side, AddWorkTexture(scene), AddWorkTexture(scene)});
    for (int slot = 0; slot <= kUndoSteps; ++slot) {
        haircut.HairUndoTextures.push_back(AddWorkTexture(scene));
        haircut.WhiskersUndoTextures.push_back(AddWorkTexture(scene));
    }
}

void MakePaintable(SceneObject& layerObject, int group) {
    layerObject.Add<painting::Vexl_Paintable>().AddTexture().Group = group;
}

/// From back to front.
void AddLayers(CutHair& haircut, const MeshPtr& quad) {
    const auto addLayer = [&](std::string name, MaterialPtr& material,
                              TexturePtr texture = std::make_shared<Texture>()) -> SceneObject& {
        material = std::make_shared<Material>();
        material->SetTexture(PropertyId::MainTexture(), std::move(texture));
        SceneObject& object = haircut.CharacterHolder->CreateChild(std::move(name));
        object.GetTransform().localRotation = EulerRotation({0, 180, 0});
        object.Add<MeshRenderer>(quad, material);
        return object;
    };

    haircut.SkinObj = addLayer("Skin", haircut.Skin);
    haircut.CapeObj = haircut.SkinObj->CreateChild("Cape");
    haircut.CapeObj->Add<MeshRenderer>(CapeQuad(), haircut.Skin);
    haircut.HiResFaceObj = addLayer("Face", haircut.HiResFace);
    for (int i = 0; i < kExpressionCount; ++i) {
        SceneObject& overlay =
            addLayer("Expression" + std::to_string(i), haircut.ExpressionMats.emplace_back());
        overlay.SetActive(false);
        haircut.ExpressionObjs.push_back(overlay);
    }
    haircut.WhiskersObj = addLayer("Whiskers", haircut.Whiskers, haircut.WhiskersTexture);
    MakePaintable(*haircut.WhiskersObj, paint_group::kWhiskers);
    haircut.HairObj = addLayer("Hair", haircut.Hair, haircut.HairTexture);
    MakePaintable(*haircut.HairObj, paint_group::kHair);
}

} // namespace

Customer AddCustomer(MainScene& scene, CutHair& haircut, SceneObject& page) {
    SceneObject& holder = AddView(scene, page).CreateRect("CharacterHolder");
    holder.GetRect().Place(anchor::kCenter, {0, -kFocusInSquare * kLayerSize * kCharacterScale},
                           Vec2(kLayerSize));
    holder.GetTransform().localScale = {kCharacterScale, kCharacterScale, 1};
    scene.registry.CharacterHolder = haircut.CharacterHolder = holder;

    const MeshPtr quad = MirroredQuad(-kLayerHalfSize, kLayerSize, 0, 1);
    AddWorkTextures(scene, haircut);
    AddLayers(haircut, quad);

    SceneObject& front = holder.CreateRect("OnCustomer");
    front.GetRect().Place(anchor::kCenter, {}, Vec2(kPictureSize));
    front.GetTransform().localScale = Vec3(Vec2(kLayerSize / kPictureSize), 1);
    return {front, holder.CreateChild("Scalp"), quad};
}

} // namespace scenes
