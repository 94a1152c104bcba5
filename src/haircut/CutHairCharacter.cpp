/*
 * Switches the haircut screen to a character, or to another side of it. ChooseCharacter has the
 * pictures loaded first and passes ApplySide along as the callback for when they are ready.
 * ApplySide keeps or drops the cut of the side being left, puts the new side's textures on the
 * materials and places the layers. WhiskersTexture and HairTexture are one working pair shared by
 * the sides, while SideToTexture holds a stored pair per side to copy from and back to.
 */
#include "haircut/CutHair.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "haircut/CountUp.h"
#include "haircut/view/CharacterScaleUp.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr std::size_t kFewestScalpPoints = 4;

std::vector<Vec2> DefaultScalp() {
    return {{0.08076591f, -1.132181f}, {-1.071391f, -0.9257328f}, {-1.63442f, 0.2083404f},
            {-1.119675f, 1.45309f},    {0.1801025f, 2.197139f},   {1.279986f, 1.665707f},
            {1.890496f, 0.8033739f},   {1.51142f, -0.4085599f}};
}

Transform& Place(const SceneObject& layer, Vec2 position, Vec2 scale) {
    Transform& transform = layer.GetTransform();
    transform.localScale = Vec3(scale, 1);
    transform.SetLocalPosition(Vec3(position, 0));
    return transform;
}

// The half turn about y belongs to this overload, so 0 degrees still turns a layer round, as
// PlaceLayers does with the face. The three-argument overload leaves the rotation as it was.
void Place(const SceneObject& layer, Vec2 position, Vec2 scale, float degrees) {
    Place(layer, position, scale).localRotation = EulerRotation({0, 180, degrees});
}

} // namespace

void CutHair::Init() {
    white::Ready();
    // Each table is filled only while it is empty, so Init can be called again. The entries point
    // into Tools, whose elements must therefore stay where they are.
    if (toolTypeToInfo.empty())
        for (const ToolInfo& tool : Tools)
            toolTypeToInfo[tool.ToolType] = &tool;
    if (characterTypeToInfo.empty()) {
        for (const CharacterInfoPtr& character : CharacterInfos) {
            characterTypeToInfo[character->CharacterType] = character;
            for (const SideType side : kSides)
                characterSideInfo[character->CharacterType][side] = &character->Side(side);
        }
    }
    // Front stands for the whole table: if it is present, the other sides are taken to be there
    // too.
    if (!SideToTexture.contains(SideType::Front))
        for (const SideTextureInfo& pair : SideTextures)
            SideToTexture[pair.SideType] = pair;
    InitSidePictures();
}

void CutHair::ChooseCharacter(CharacterType type, FinishedChoosingCharacter finished, bool reset,
                              ChoosingCharacterProgress progress) {
    if (characterSideInfo.empty())
        Init();
    HideExpression();

    auto& scalp = Character(type).Side(EditorSide).HairFallsPath;
    // A scalp of three points is replaced, one of four is kept. The reference writes the default
    // into the character's own data, so later calls find it there.
    if (!scalp || scalp->size() < kFewestScalpPoints)
        scalp = std::make_shared<std::vector<Vec2>>(DefaultScalp());
    HairFallsPolygon->SetPath(0, *scalp);
    EditorCharacter = type;

    // EditorCharacter changes at once, but the layers change only when this runs, which may be
    // after a whole load. A load that is replaced by another drops its callbacks, and finished is
    // then not called.
    auto apply = [this, type, reset, finished = std::move(finished)] {
        ApplySide(type, reset);
        if (finished)
            finished();
    };
    StartRoutine(CacheCharacterAsync(type, std::move(apply), std::move(progress)));
}

void CutHair::ApplySide(CharacterType type, bool reset) {
    if (reset) {
        white::pages->CharacterScaleUp->ResetAll();
        white::pages->CountUp->ResetTime();
    } else {
        KeepCutOfPreviousSide();
    }
    // Must follow KeepCutOfPreviousSide, because it overwrites the working pair with the new
    // side's pictures.
    ShowSideTextures();
    PlaceLayers(Character(type));

    // Undo starts afresh from the textures just copied in, so SaveUndo has to come after
    // ShowSideTextures.
    totalUndosAvailable = 0;
    SaveUndo();
    Assets::ReleaseUnused();
}

void CutHair::KeepCutOfPreviousSide() {
    const auto pair = SideToTexture.find(PreviousSide);
    // A stale pair means that a newly loaded picture has reached the store since the last copy.
    // Copying back would replace it with the old one.
    if (pair == SideToTexture.end() || paintedPairIsStale)
        return;
    CopyTextureTo(*WhiskersTexture, *pair->second.WhiskersTexture);
    CopyTextureTo(*HairTexture, *pair->second.HairTexture);
}

void CutHair::ShowSideTextures() {
    const auto cached = [this](const SideCache& cache) {
        // A side without a cached picture gets a clear texture, so that the material does not go
        // on showing the previous one.
        const auto entry = cache.find(EditorSide);
        return entry != cache.end() ? entry->second : MakeBlankTexture();
    };
    const PropertyId main = PropertyId::MainTexture();
    Skin->SetTexture(main, cached(CharacterSkinCaches));
    Whiskers->SetTexture(main, WhiskersTexture);
    Hair->SetTexture(main, HairTexture);
    const TexturePtr face = cached(HiResFaceCaches);
    HiResFace->SetTexture(main, face);
    // Few characters have a face of their own, and a clear one would cost as much to draw as the hair.
    Show(HiResFaceObj, HiResFaceCaches.contains(EditorSide) && !face->IsEmpty());
    if (EditorSide != SideType::Front)
        HideExpression();

    Show(CapeObj, !SelfieMode);
    Show(WhiskersObj, !SelfieMode);
    if (const auto pair = SideToTexture.find(EditorSide); pair != SideToTexture.end()) {
        if (!SelfieMode)
            CopyTextureTo(*pair->second.WhiskersTexture, *WhiskersTexture);
        CopyTextureTo(*pair->second.HairTexture, *HairTexture);
    }
    paintedPairIsStale = false;
}

void CutHair::PlaceLayers(CharacterInfo& character) {
    const SideInfo& side = character.Side(EditorSide);
    const Vec2 offset = character.CharacterOffset;

    Place(*SkinObj, side.SkinOffset + offset, side.SkinScale, side.SkinRotation);
    const auto expressions = side.Expressions();
    // The shorter list sets the limit: five expressions with three overlays place three.
    for (std::size_t i = 0; i < std::min(expressions.size(), ExpressionObjs.size()); ++i)
        Place(*ExpressionObjs[i], expressions[i].Offset + offset, expressions[i].Scale);
    Place(*WhiskersObj, side.WhiskersOffset + offset, side.WhiskersScale, side.WhiskersRotation);
    Place(*HairObj, side.HairOffset + offset, side.HairScale, side.HairRotation);
    Place(*HiResFaceObj, side.HiResFaceOffset + offset, side.HiResFaceScale, 0);

    // The falling-hair detector shares its object with the scalp polygon.
    Transform& detector = HairFallsPolygon->GetTransform();
    detector.SetLocalPosition(Vec3(side.HairOffset + offset, 0));
    CharacterHolder->GetTransform().localScale = {character.CharacterScale, character.CharacterScale, 1};
    // In selfie mode SelfieChoseHair and FitHair set the detector's scale and turn, so these are
    // left alone. Otherwise they are put back to neutral, or a pinched selfie's scale would carry
    // over to the next character.
    if (!SelfieMode) {
        detector.localScale = Vec3(1);
        detector.localRotation = {};
    }
}
