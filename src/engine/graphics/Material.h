#pragma once

#include "engine/graphics/Texture.h"

#include <set>
#include <string_view>
#include <variant>

namespace engine {

/// The number that stands for a shader property's name throughout the run.
struct PropertyId {
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view{name}) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view{name}) {}

    /// "_MainTex" and "_Color": the two that drawing reads.
    static PropertyId MainTexture();
    static PropertyId MainColor();

    bool operator==(const PropertyId&) const = default;

    int value;
};

/// Shader property values. One that is not set reads as zero, identity or null.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Color, Mat4, TexturePtr>;

    void Set(PropertyId id, Value value);
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    void Clear() { values.clear(); }

    template <class T>
    T Get(PropertyId id, T fallback = {}) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : fallback;
    }

private:
    const Value* Find(PropertyId id) const;

    std::vector<std::pair<PropertyId, Value>> values;
};

/// How a mesh looks. There is one way of drawing: unlit, the main texture times the main colour, blended by
/// alpha.
class Material : public PropertyBlock {
public:
    std::string name;
    std::string shader;
    std::set<std::string> keywords;

    TexturePtr GetTexture(PropertyId id = PropertyId::MainTexture()) const { return Get<TexturePtr>(id); }
    void SetTexture(PropertyId id, TexturePtr texture) { Set(id, std::move(texture)); }
    Color GetColor() const { return Get(PropertyId::MainColor(), Color::White()); }
    void SetColor(const Color& color) { Set(PropertyId::MainColor(), color); }

    /// What a texture property's coordinates are multiplied by, and what is then added to them.
    Vec2 GetTextureScale(PropertyId id) const;
    Vec2 GetTextureOffset(PropertyId id) const;
    void SetTextureMapping(PropertyId id, Vec2 scale, Vec2 offset);

private:
    PropertyBlock mappings;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
