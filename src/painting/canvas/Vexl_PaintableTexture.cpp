/*
 * Finds or makes the texture for one material slot and paints it through a canvas. `Prepare` works
 * on the material first, and `UpdateTexture` then looks the texture up, so the canvas receives the
 * one just loaded, created or copied. Until there is a canvas, both forms of `Paint` do nothing.
 * `StoreImage` looks in the material again, so it saves what the material holds at that time, even
 * if the canvas has another texture.
 */
#include "painting/canvas/Vexl_PaintableTexture.h"

#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Point.h"
#include "platform/log/Log.h"

namespace painting {

using platform::LogError;
using platform::LogWarning;

void Vexl_PaintableTexture::Prepare(const engine::SceneObject& object) {
    if (DuplicateOnAwake)
        PrepareOwnMaterial(object);
    else
        PrepareSharedMaterial(object);
    // Runs even when the step above failed. If no texture is found, the canvas exists but is not
    // ready, and stamps on it return false.
    UpdateTexture(object);
}

void Vexl_PaintableTexture::PrepareOwnMaterial(const engine::SceneObject& object) const {
    // Cloned before any texture is set, so that what is loaded, created or copied below goes into
    // the copy.
    const auto material = Vexl_Helper::CloneMaterial(&object, MaterialTexture.Index);
    if (!material)
        return LogError("Failed to duplicate material because there is none at this slot");
    if (TryLoad(*material))
        return;

    // Must be read before `TryCreate`, which replaces the texture in the slot and would hide that
    // there was one.
    const auto existing = material->GetTexture(MaterialTexture.Name);
    const bool created = TryCreate(*material);
    // A created texture has already taken the slot, so the existing one is copied only when
    // nothing was created, whether creation was off or failed.
    if (existing && created)
        LogWarning("There is already a texture in this texture slot, maybe set it to null to save memory?");
    else if (existing)
        material->SetTexture(MaterialTexture.Name, Vexl_Helper::Clone(existing));
    else if (!created)
        LogError("Failed to initilize texture because there is none at this slot to duplicate, or load, or "
                 "create");
}

void Vexl_PaintableTexture::PrepareSharedMaterial(const engine::SceneObject& object) const {
    const auto material = MaterialTexture.FindMaterial(&object);
    if (!material)
        return LogError("Can't create paintable texture because there is no material at this slot");
    if (TryLoad(*material) || TryCreate(*material))
        return;

    // With no save name and no creation asked for, the material simply keeps the texture it has,
    // and nothing is logged. If both were asked for and both failed, only the load is reported.
    if (!SaveName.empty())
        LogWarning("Failed to load texture for material");
    else if (CreateOnAwake)
        LogWarning("Failed to create texture for material");
}

void Vexl_PaintableTexture::UpdateTexture(const engine::SceneObject& object) {
    if (!canvas)
        canvas.emplace();
    // Only the texture is passed, so it is painted with a tiling of 1 and an offset of 0, whatever
    // the material has.
    canvas->SetTexture(MaterialTexture.FindTexture(&object));
}

void Vexl_PaintableTexture::StoreImage(const engine::SceneObject& object) const {
    if (!SaveName.empty())
        Vexl_Helper::SaveTexture(MaterialTexture.FindTexture(&object).get(), SaveName);
}

bool Vexl_PaintableTexture::TryLoad(engine::Material& material) const {
    const auto texture = SaveName.empty() ? nullptr : Vexl_Helper::LoadTexture(nullptr, SaveName);
    if (texture)
        material.SetTexture(MaterialTexture.Name, texture);
    return texture != nullptr;
}

// False, with the material untouched, both when creation is off and when it fails, which is why
// `PrepareSharedMaterial` looks at `CreateOnAwake` again before it warns.
bool Vexl_PaintableTexture::TryCreate(engine::Material& material) const {
    if (!CreateOnAwake)
        return false;
    const auto texture = Vexl_Helper::CreateTexture(
        CreateWidth, CreateHeight, Vexl_Helper::GetTextureFormat(CreateFormat), CreateMipMaps);
    if (!texture)
        return false;
    texture->wrap = CreateWrapMode;
    Vexl_Helper::ClearTexture(texture.get(), CreateColor);
    material.SetTexture(MaterialTexture.Name, texture);
    if (!CreateKeyword.empty())
        material.keywords.insert(CreateKeyword);
    return true;
}

void Vexl_PaintableTexture::Paint(const Vexl_Brush& brush, Vexl_Point& point) {
    if (canvas)
        canvas->Paint(brush, point.GetUV(Coord), &point);
}

void Vexl_PaintableTexture::Paint(const Vexl_Brush& brush, engine::Vec2 uv) {
    if (canvas)
        canvas->Paint(brush, uv);
}

} // namespace painting
