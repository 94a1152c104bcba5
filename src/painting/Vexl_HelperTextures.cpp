/*
 * Creates, clears, stores and loads textures, and reaches the materials of an object's renderer.
 * Images are kept in the stored settings as PNG bytes in Base64 text, which `LoadTexture`
 * reverses. Both material functions go through one bounds-checked lookup.
 */
#include "painting/Vexl_Helper.h"

#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/MeshRenderer.h"
#include "painting/canvas/Vexl_PaintableTexture.h"
#include "platform/encoding/Base64.h"
#include "platform/settings/StoredSettings.h"

namespace painting::Vexl_Helper {

using engine::PixelFormat;
using engine::TexturePtr;

namespace {

// Returns the address of the renderer's own slot, so that `CloneMaterial` can replace what is in
// it. Null stands for a missing object, a missing renderer or an index out of range. The address
// holds only until the material list is resized.
engine::MaterialPtr* FindMaterialSlot(const engine::SceneObject* object, int index) {
    auto* renderer = object ? object->Get<engine::MeshRenderer>() : nullptr;
    return renderer && index >= 0 && index < std::ssize(renderer->materials) ? &renderer->materials[index]
                                                                             : nullptr;
}

} // namespace

bool IsWritableFormat(PixelFormat format) {
    return format == PixelFormat::Alpha8 || format == PixelFormat::RGB24 || format == PixelFormat::RGBA32 ||
           format == PixelFormat::ARGB32 || format == PixelFormat::BGRA32;
}

PixelFormat GetTextureFormat(Vexl_Format format) {
    switch (format) {
    case Vexl_Format::TruecolorRGBA:
        return PixelFormat::RGBA32;
    case Vexl_Format::TruecolorRGB:
        return PixelFormat::RGB24;
    case Vexl_Format::TruecolorA:
        return PixelFormat::Alpha8;
    }
    return PixelFormat::None;
}

TexturePtr CreateTexture(int width, int height, PixelFormat format, bool mipMaps) {
    return width > 0 && height > 0 ? std::make_shared<engine::Texture>(width, height, format, mipMaps)
                                   : nullptr;
}

// Without `apply` the fill still awaits a later `Apply`, which lets a caller combine it with
// further changes.
void ClearTexture(engine::Texture* texture, const engine::Color& color, bool apply) {
    if (!texture)
        return;
    texture->Fill(color);
    if (apply)
        texture->Apply();
}

// A null or empty texture leaves the image stored earlier under that name as it was. With `save`
// false the new value waits for the next `Save` of the settings.
void SaveTexture(const engine::Texture* texture, const std::string& saveName, bool save) {
    if (!texture || texture->IsEmpty())
        return;
    auto& settings = platform::Get<platform::StoredSettings>();
    settings.SetString(saveName, platform::ToBase64(engine::EncodePng(*texture)));
    if (save)
        settings.Save();
}

TexturePtr LoadTexture(TexturePtr texture, const std::string& saveName) {
    const auto bytes = platform::FromBase64(platform::Get<platform::StoredSettings>().GetString(saveName));
    if (!bytes || bytes->empty())
        return texture;
    // Decoding goes into the caller's texture when there is one, so others that hold it see the
    // loaded image too. If decoding fails for a texture made here, the caller gets back its null.
    const TexturePtr target = texture ? texture : std::make_shared<engine::Texture>();
    return engine::DecodeImage(*bytes, *target) ? target : texture;
}

engine::MaterialPtr GetMaterial(const engine::SceneObject* object, int index) {
    const engine::MaterialPtr* slot = FindMaterialSlot(object, index);
    return slot ? *slot : nullptr;
}

engine::MaterialPtr CloneMaterial(const engine::SceneObject* object, int index) {
    engine::MaterialPtr* slot = FindMaterialSlot(object, index);
    // The copy takes the place of the original in this renderer's slot, and a second call copies
    // that copy.
    return slot ? *slot = Clone(*slot) : nullptr;
}

} // namespace painting::Vexl_Helper
