/*
 * Chooses a brush detail for the layer under each painted point and then lets the base painter
 * paint. Grains are kept per side picture, and one detail texture per layer is remade when its
 * grain or purpose changes or when it has been forgotten. Frames with a tool in use prepare the
 * details early through the same lookup that painting uses.
 */
#include "haircut/tools/HairPainter.h"

#include "engine/input/TouchGestures.h"
#include "haircut/CutHair.h"
#include "painting/Vexl_Paintable.h"

using namespace engine;

void HairPainter::OnCreate() {
    Brush.DetailScale = {1, 1};
    // Between strokes hair falls or comes back, and dye must know.
    TouchGestures::OnFingerDown.Subscribe(*this, [this](const Touch& finger) {
        if (!finger.startedOverInterface && haircut->currentTool == ToolType::Brush)
            ForgetDetails();
    });
    // Grains are keyed by address, so a picture reloaded in place would keep its old grain. The
    // details must be forgotten as well, since madeFrom may point to the erased one.
    haircut->OnSideTextureLoaded.Subscribe(*this, [this](const Texture& picture) {
        grains.erase(&picture);
        ForgetDetails();
    });
}

void HairPainter::OnFrame() {
    Vexl_Painter::OnFrame();
    // Made ahead of the stroke, whose first frame would stumble over it.
    if (haircut->IsUsingATool)
        for (const SceneObject* layer : {haircut->HairObj, haircut->WhiskersObj})
            DetailFor(*layer);
}

void HairPainter::ForgetDetails() {
    hairDetail.madeFrom = whiskersDetail.madeFrom = nullptr;
}

// The detail is set before the base paints, and cleared where there is no paintable, so that one
// from an earlier point cannot linger.
void HairPainter::PaintAt(painting::Vexl_Point* point) {
    Brush.Detail = point && point->Paintable ? DetailFor(point->Paintable->Owner()) : nullptr;
    Vexl_Painter::PaintAt(point);
}

TexturePtr HairPainter::DetailFor(const SceneObject& layerObject) {
    const ToolType tool = haircut->currentTool;
    const bool isHair = &layerObject == haircut->HairObj;
    const bool dyes = tool == ToolType::Brush;
    // Dye works on both layers, scissors and comb on the hair alone.
    if (!dyes && !(isHair && (tool == ToolType::Scissors || tool == ToolType::Comb)))
        return nullptr;

    const SideTextureInfo& side = haircut->SideToTexture.at(haircut->CurrentSide);
    const Texture& picture = isHair ? *side.HairTexture : *side.WhiskersTexture;
    const Texture& layer = isHair ? *haircut->HairTexture : *haircut->WhiskersTexture;
    if (!layerObject.IsActive() || layer.IsEmpty() || layer.Size() != picture.Size())
        return nullptr;
    // The grain is built only on first use. Map entries keep their addresses as others come and
    // go, which lets madeFrom identify a grain by pointer.
    const HairGrain& grain = grains.try_emplace(&picture, picture).first->second;
    if (grain.Size() != layer.Size())
        return nullptr;

    Detail& detail = isHair ? hairDetail : whiskersDetail;
    if (detail.madeFrom != &grain || detail.forDye != dyes) {
        if (dyes)
            grain.MakeDyeDetail(layer, *detail.texture);
        else
            grain.MakeCutDetail(*detail.texture);
        detail.madeFrom = &grain;
        detail.forDye = dyes;
    }
    return detail.texture;
}
