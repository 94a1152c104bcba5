/*
 * Writes a character's pictures as PNG files and returns the JSON entry that describes them. The
 * entry holds the scalp corners, and the paths and rectangles of the overlays; the paths of the
 * side layers, thumbnail and hairstyle are not recorded in it.
 */
#include "cast/Export.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake::cast {
namespace {

using Json = nlohmann::ordered_json;

/// The game measures from the picture's lower left corner.
vec2 ToUv(vec2 pixel) {
    // Pixels count down from the top, so y is flipped: a quarter of the way down becomes 0.75.
    return {pixel.x / kPictureSize, 1 - pixel.y / kPictureSize};
}

} // namespace

Json Export(const Character& character, const Portrait& portrait, const std::filesystem::path& assets) {
    const auto save = [&](const Picture& picture, std::string_view name) {
        const std::string path = fmt::format("characters/{}/{}.png", character.type, name);
        SavePng(picture, assets / path);
        // The path is returned relative to the assets folder.
        return path;
    };
    const auto saveOverlay = [&](const Overlay& overlay, std::string_view name) {
        const vec2 topLeft = ToUv(overlay.box.corner);
        const vec2 bottomRight = ToUv(overlay.box.corner + overlay.box.size);
        // The order is left, bottom, right, top, so the lower y comes from the bottom right
        // corner.
        return Json{{"path", save(overlay.picture, name)},
                    {"rect", {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y}}};
    };

    Json entry{{"type", character.type}, {"sides", Json::object()}, {"expressions", Json::array()}};
    for (const Side side : kSides) {
        const Layers& layers = portrait.sides[int(side)];
        if (!character.hairOnly)
            save(layers.skin, fmt::format("{}-skin", Name(side)));
        save(layers.whiskers, fmt::format("{}-whiskers", Name(side)));
        save(layers.hair, fmt::format("{}-hair", Name(side)));
        // The first corner creates the "scalp" array; without corners the key is absent.
        for (const vec2 corner : layers.scalp)
            entry["sides"][Name(side)]["scalp"].push_back({ToUv(corner).x, ToUv(corner).y});
    }
    if (portrait.sharpFace)
        entry["sides"]["front"]["face"] = saveOverlay(*portrait.sharpFace, "front-face");
    // The number in the file name is also the position in the array.
    for (std::size_t i = 0; i < portrait.expressions.size(); ++i)
        entry["expressions"].push_back(saveOverlay(portrait.expressions[i], fmt::format("expression-{}", i)));
    save(portrait.thumbnail, "thumbnail");
    save(portrait.hairstyle, "hairstyle");
    return entry;
}

} // namespace bake::cast
