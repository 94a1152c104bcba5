/*
 * Finds the material by its index on an object, then the texture by its name in that material;
 * without a material the texture is null.
 */
#include "painting/canvas/Vexl_Texture.h"

#include "painting/Vexl_Helper.h"

namespace painting {

engine::MaterialPtr Vexl_Texture::FindMaterial(const engine::SceneObject* object) const {
    return Vexl_Helper::GetMaterial(object, Index);
}

engine::TexturePtr Vexl_Texture::FindTexture(const engine::SceneObject* object) const {
    const auto material = FindMaterial(object);
    return material ? material->GetTexture(Name) : nullptr;
}

} // namespace painting
