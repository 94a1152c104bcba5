/*
 * Reads the characters from characters/cast.json into the list that the game uses. LoadCast parses
 * the file, ReadCharacter handles one entry, and ReadSide and ReadOverlay turn picture positions
 * into the holder's units. A missing required key or an unknown character type throws, so a faulty
 * file yields no list at all.
 */
#include "engine/assets/Assets.h"
#include "scenes/HaircutPage.h"

#include <nlohmann/json.hpp>

namespace scenes {
namespace {

using Json = nlohmann::json;

// Paired by index with kSides, so both must keep the same order and length. The keys also serve as
// file names, as in "front-skin.png".
constexpr std::array kSideKeys{"front", "right", "back", "left"};

std::string Packaged(const std::string& path) {
    return "_s_/" + path;
}

/// From a place in the picture to the character holder's units.
Vec2 ToHolder(Vec2 uv) {
    // Maps 0 to 1 onto minus to plus kLayerHalfSize: 0.5 becomes 0, and 0.75 becomes half of
    // kLayerHalfSize.
    return (uv * 2.f - 1.f) * kLayerHalfSize;
}

/// A picture that covers part of the square.
ExpressionInfo ReadOverlay(const Json& overlay) {
    // Two opposite corners as fractions of the picture. For [0.25, 0.5, 0.75, 1] the offset is (0,
    // half of kLayerHalfSize) and the scale (0.5, 0.5).
    const auto corners = overlay.at("rect").get<std::array<float, 4>>();
    const Rect area = Rect::Between({corners[0], corners[1]}, {corners[2], corners[3]});
    return {Packaged(overlay.at("path")), ToHolder(area.Center()), area.Size()};
}

SideInfo ReadSide(const Json& entry, const std::string& pathStem) {
    SideInfo side;
    side.SkinPath = Packaged(pathStem + "-skin.png");
    side.WhiskersPath = Packaged(pathStem + "-whiskers.png");
    side.HairPath = Packaged(pathStem + "-hair.png");
    side.HairFallsPath = std::make_shared<std::vector<Vec2>>();
    for (const Json& point : entry.at("scalp"))
        side.HairFallsPath->push_back(ToHolder({point.at(0).get<float>(), point.at(1).get<float>()}));
    if (entry.contains("face")) {
        const ExpressionInfo face = ReadOverlay(entry["face"]);
        side.HiResFacePath = face.Path;
        side.HiResFaceOffset = face.Offset;
        side.HiResFaceScale = face.Scale;
    }
    return side;
}

CharacterInfoPtr ReadCharacter(const Json& entry) {
    const auto character = std::make_shared<CharacterInfo>();
    const std::string name = character->Title = entry.at("type");
    const auto type = ParseCharacterType(name);
    if (!type)
        throw std::runtime_error("The cast names an unknown character: " + name);
    character->CharacterType = *type;
    character->CharacterScale = kCharacterScale;

    for (std::size_t i = 0; i < kSides.size(); ++i) {
        SideInfo& side = character->Side(kSides[i]);
        side = ReadSide(entry.at("sides").at(kSideKeys[i]), "characters/" + name + "/" + kSideKeys[i]);
        side.Title = ToString(kSides[i]);
        // The player's photo takes this place.
        if (*type == CharacterType::Selfie)
            side.SkinPath = Packaged("EmptyTex.png");
    }
    // Created even when the entry has no expressions, so readers find an empty list and not a null
    // pointer.
    character->Front.ExpressionInfos = std::make_shared<std::vector<ExpressionInfo>>();
    for (const Json& overlay : entry.value("expressions", Json::array()))
        character->Front.ExpressionInfos->push_back(ReadOverlay(overlay));
    return character;
}

} // namespace

std::shared_ptr<CharacterInfoList> LoadCast() {
    const Json cast = Json::parse(Assets::ReadText("characters/cast.json"));
    CharacterInfoList::Records records;
    for (const Json& entry : cast.at("characters"))
        records.push_back(ReadCharacter(entry));
    return std::make_shared<CharacterInfoList>(std::move(records));
}

} // namespace scenes
