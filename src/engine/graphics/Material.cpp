/*
 * Replaces property names by integers and keeps the values in a short list that is searched from
 * the front. A material holds its texture mappings in a second block, so one id can name both a
 * texture and its mapping.
 */
#include "engine/graphics/Material.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// Scale in x and y, offset in z and w.
const Vec4 kPlainMapping{1, 1, 0, 0};

// Numbers follow the order of first use: the first name gets 0, the next 1. They hold for one run
// only, so they must not be saved.
int Intern(std::string_view name) {
    static std::map<std::string, int, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, static_cast<int>(known.size())).first;
    return found->second;
}

} // namespace

PropertyId::PropertyId(std::string_view name) : value(Intern(name)) {}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id{"_MainTex"};
    return id;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId id{"_Color"};
    return id;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find_if(values, [&](const auto& entry) { return entry.first == id; });
    return found == values.end() ? nullptr : &found->second;
}

void PropertyBlock::Set(PropertyId id, Value value) {
    // Removing the old entry first keeps ids unique, even when the new value has another type.
    std::erase_if(values, [&](const auto& entry) { return entry.first == id; });
    values.emplace_back(id, std::move(value));
}

Vec2 Material::GetTextureScale(PropertyId id) const {
    return Vec2{mappings.Get(id, kPlainMapping)};
}

Vec2 Material::GetTextureOffset(PropertyId id) const {
    const Vec4 mapping = mappings.Get(id, kPlainMapping);
    return {mapping.z, mapping.w};
}

void Material::SetTextureMapping(PropertyId id, Vec2 scale, Vec2 offset) {
    mappings.Set(id, Vec4{scale, offset});
}

} // namespace engine
