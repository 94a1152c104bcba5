/*
 * Describes a texture slot by material index and property name, without holding an object, so one
 * value can be looked up on many objects. Equality and a hash let it be a key in unordered
 * containers.
 */
#pragma once

#include "engine/graphics/Material.h"

namespace engine {
class SceneObject;
}

namespace painting {

/// Names one texture property of one of a renderer's materials.
struct Vexl_Texture {
    int Index = 0;
    std::string Name = "_MainTex";

    engine::MaterialPtr FindMaterial(const engine::SceneObject* object) const;
    engine::TexturePtr FindTexture(const engine::SceneObject* object) const;

    bool operator==(const Vexl_Texture&) const = default;
};

} // namespace painting

template <>
struct std::hash<painting::Vexl_Texture> {
    // Built from the same two fields that `==` compares, so equal values hash alike.
    std::size_t operator()(const painting::Vexl_Texture& texture) const {
        return std::hash<int>{}(texture.Index) ^ std::hash<std::string>{}(texture.Name);
    }
};
