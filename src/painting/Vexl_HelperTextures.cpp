#include "painting/Vexl_Helper.h"

#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/MeshRenderer.h"
#include "painting/canvas/Vexl_PaintableTexture.h"
#include "platform/settings/StoredSettings.h"

#include <openssl/evp.h>

namespace painting::Vexl_Helper {

using engine::PixelFormat;
using engine::TexturePtr;

namespace {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size())));
    return text;
}

/// Empty for text that is no Base64. Padding comes out as zeros, which a picture decoder never reaches.
std::vector<std::uint8_t> FromBase64(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.size() + 1);
    const int count = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
    bytes.resize(std::max(count, 0));
    return bytes;
}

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

void ClearTexture(engine::Texture* texture, const engine::Color& color, bool apply) {
    if (!texture)
        return;
    texture->Fill(color);
    if (apply)
        texture->Apply();
}

void SaveTexture(const engine::Texture* texture, const std::string& saveName, bool save) {
    if (!texture || texture->IsEmpty())
        return;
    auto& settings = platform::Get<platform::StoredSettings>();
    settings.SetString(saveName, ToBase64(engine::EncodePng(*texture)));
    if (save)
        settings.Save();
}

TexturePtr LoadTexture(TexturePtr texture, const std::string& saveName) {
    const auto bytes = FromBase64(platform::Get<platform::StoredSettings>().GetString(saveName));
    if (bytes.empty())
        return texture;
    const TexturePtr target = texture ? texture : std::make_shared<engine::Texture>();
    return engine::DecodeImage(bytes, *target) ? target : texture;
}

engine::MaterialPtr GetMaterial(const engine::SceneObject* object, int index) {
    const engine::MaterialPtr* slot = FindMaterialSlot(object, index);
    return slot ? *slot : nullptr;
}

engine::MaterialPtr CloneMaterial(const engine::SceneObject* object, int index) {
    engine::MaterialPtr* slot = FindMaterialSlot(object, index);
    return slot ? *slot = Clone(*slot) : nullptr;
}

} // namespace painting::Vexl_Helper
