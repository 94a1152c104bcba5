/*
 * Turns the JSON table of characters into checked structures and stops at the first fault. Each
 * JSON object is wrapped in a reader that records every key asked for, so once all known fields
 * have been read, whatever is left over can be rejected. Optional fields that are absent keep the
 * defaults of their structures. Faults carry the group and key, and the outermost loop adds the
 * character's name.
 */
#include "cast/CharacterTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <set>
#include <stdexcept>

namespace bake::cast {
namespace {

using nlohmann::json;

/// One object of the table. It remembers what was asked for, so that a misspelt field is reported.
class Fields {
public:
    // Only presence is checked here; a required key with a value of the wrong kind fails when it
    // is read. An entry that is not an object contains no keys, so it is reported as missing its
    // first required one.
    Fields(const json& object, std::string prefix, std::initializer_list<const char*> required)
        : object(object), prefix(std::move(prefix)) {
        for (const char* key : required)
            if (!object.contains(key))
                Fail(key, "is missing");
    }

    // The returned reader points into the same document and prefixes its faults with the key, as
    // in "face.jaw".
    Fields Group(const char* key, std::initializer_list<const char*> required) {
        const json* value = Find(key);
        if (!value || !value->is_object())
            Fail(key, "must be an object");
        return {*value, fmt::format("{}.", key), required};
    }

    // The target is set before the check, so a rejected name is still there for the error message.
    // The bake uses the name as a folder, and letters and digits alone keep separators and dots
    // out of that path. The lambda takes unsigned char because isalnum is undefined for negative
    // values.
    void Name(const char* key, std::string& target) {
        const json* value = Find(key);
        target = value && value->is_string() ? value->get<std::string>() : "";
        if (target.empty() || !std::ranges::all_of(target, [](unsigned char c) { return std::isalnum(c); }))
            Fail(key, "must be a name of letters and digits");
    }

    // Both limits are allowed, and an absent key leaves the target alone. The kind is tested
    // before the value is converted.
    void Number(const char* key, float& target, float low, float high) {
        if (const json* value = Find(key)) {
            if (!value->is_number() || value->get<float>() < low || value->get<float>() > high)
                Fail(key, fmt::format("must be a number from {} to {}", low, high));
            target = value->get<float>();
        }
    }

    void Flag(const char* key, bool& target) {
        if (const json* value = Find(key)) {
            if (!value->is_boolean())
                Fail(key, "must be true or false");
            target = value->get<bool>();
        }
    }

    // The target may be a Colour or an optional one; an absent key leaves the optional empty.
    template <typename Target>
    void Tint(const char* key, Target& target) {
        if (const json* value = Find(key)) {
            const std::string text = value->is_string() ? value->get<std::string>() : "";
            // After this check stoi is certain to get six hexadecimal digits, which always fit in
            // an int.
            if (text.size() != 7 || text[0] != '#' ||
                text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
                Fail(key, "must be a colour like #A1B2C3");
            // #FF8000 splits into 255, 128 and 0, which become 1, about 0.5 and 0.
            const int rgb = std::stoi(text.substr(1), nullptr, 16);
            target = Colour(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.f;
        }
    }

    /// `names` are in the order of the enumeration.
    template <typename Enum>
    void Choice(const char* key, Enum& target, std::initializer_list<const char*> names) {
        if (const json* value = Find(key)) {
            // A value that is not a string equals none of the names, so it fails in the same way.
            const auto found = std::ranges::find_if(names, [&](const char* name) { return *value == name; });
            if (found == names.end())
                Fail(key, fmt::format("must be one of {}", fmt::join(names, ", ")));
            // The position becomes the enumerator: "swept" is at 2 in its list, which is
            // Fringe::Swept. Adding or moving an enumerator means changing the list to match.
            target = Enum(found - names.begin());
        }
    }

    // Must come after every read, or a valid field not yet asked for would be reported as unknown.
    void RejectOthers() const {
        for (const auto& item : object.items())
            if (!known.contains(item.key()))
                Fail(item.key(), "is not a known field");
    }

private:
    const json* Find(const char* key) {
        // Recorded even when the key is absent, since asking is what makes a field known.
        known.insert(key);
        return object.contains(key) ? &object.at(key) : nullptr;
    }

    // It never returns, so callers can use the value after their check without another branch.
    [[noreturn]] void Fail(std::string_view key, std::string_view fault) const {
        throw std::runtime_error(fmt::format("{}{} {}", prefix, key, fault));
    }

    // Not a copy: the parsed document must outlive the reader.
    const json& object;
    std::string prefix;
    std::set<std::string> known;
};

// The reader is taken by value, so the record of known keys belongs to this one group and ends
// with it.
Face ReadFace(Fields fields) {
    Face face;
    fields.Tint("skin", face.skin);
    fields.Tint("eyes", face.eyes);
    fields.Tint("lipstick", face.lipstick);
    fields.Number("jaw", face.jaw, -1, 1);
    fields.Number("chin", face.chin, -1, 1);
    fields.Number("cheeks", face.cheeks, -1, 1);
    fields.Number("noseWidth", face.noseWidth, 0.7f, 1.5f);
    fields.Number("noseLength", face.noseLength, 0.6f, 1.5f);
    fields.Number("ears", face.ears, 0.8f, 1.25f);
    fields.Number("eyeSize", face.eyeSize, 0.8f, 1.2f);
    fields.Number("eyeOpening", face.eyeOpening, 0.7f, 1.2f);
    fields.Number("eyeSpacing", face.eyeSpacing, 0.9f, 1.1f);
    fields.Number("eyeTilt", face.eyeTilt, -1, 1);
    fields.Number("lidCrease", face.lidCrease, 0, 1);
    fields.Number("lashes", face.lashes, 0, 1);
    fields.Number("browWeight", face.browWeight, 0.5f, 2);
    fields.Number("browArch", face.browArch, 0, 2);
    fields.Number("mouthWidth", face.mouthWidth, 0.8f, 1.2f);
    fields.Number("lips", face.lips, 0.5f, 1.6f);
    fields.Number("smirk", face.smirk, -1, 1);
    fields.Number("freckles", face.freckles, 0, 1);
    fields.Flag("showsTeeth", face.showsTeeth);
    fields.Flag("sharp", face.sharp);
    fields.RejectOthers();
    return face;
}

Hair ReadHair(Fields fields) {
    Hair hair;
    fields.Choice("style", hair.style,
                  {"loose", "shag", "quiff", "spikes", "mohawk", "afro", "ponytail", "pigtails", "topKnot",
                   "twinKnots"});
    fields.Choice("texture", hair.texture, {"straight", "wavy", "ringlets", "coils", "locs", "braids"});
    fields.Choice("fringe", hair.fringe, {"none", "full", "swept"});
    fields.Choice("beard", hair.beard, {"none", "stubble", "short", "moustache", "long"});
    fields.Tint("colour", hair.colour);
    // These colours are optional, and without "natural" Hair::Natural() falls back on the main
    // colour.
    fields.Tint("tips", hair.tips);
    fields.Tint("streaks", hair.streaks);
    fields.Tint("natural", hair.natural);
    fields.Tint("band", hair.band);
    fields.Number("length", hair.length, 0, 1);
    fields.Number("volume", hair.volume, 0, 1);
    fields.Number("parting", hair.parting, -1, 1);
    fields.Number("flick", hair.flick, -1, 1);
    fields.Number("receding", hair.receding, 0, 1);
    fields.Number("beardLength", hair.beardLength, 0, 1);
    fields.RejectOthers();
    return hair;
}

Outfit ReadOutfit(Fields fields) {
    Outfit outfit;
    fields.Tint("cape", outfit.cape);
    fields.Tint("trim", outfit.trim);
    fields.Choice("pattern", outfit.pattern, {"plain", "stripes", "dots", "yoke"});
    fields.Choice("glasses", outfit.glasses, {"none", "round", "square"});
    fields.Tint("frames", outfit.frames);
    fields.Choice("earrings", outfit.earrings, {"none", "studs", "hoops"});
    fields.Flag("wheelchair", outfit.wheelchair);
    fields.RejectOthers();
    return outfit;
}

void ReadEntry(const json& entry, Character& character) {
    Fields fields(entry, "", {"type"});
    // The type is read first, so that a fault in any later field can be reported under the
    // character's name.
    fields.Name("type", character.type);
    fields.Choice("age", character.age, {"child", "adult", "elder"});
    fields.Number("build", character.build, 0, 1);
    fields.Flag("hairOnly", character.hairOnly);
    character.face = ReadFace(fields.Group("face", {"skin", "eyes"}));
    character.hair = ReadHair(fields.Group("hair", {"style", "colour"}));
    character.outfit = ReadOutfit(fields.Group("outfit", {"cape"}));
    // Group has already made "face", "hair" and "outfit" known, so only real strangers are left at
    // this level.
    fields.RejectOthers();
}

} // namespace

std::vector<Character> ReadCharacterTable(std::istream& table) {
    // Kept for the whole loop, because the readers refer into it. Broken JSON or a missing
    // "characters" throws the library's own exception here, outside the try below.
    const json document = json::parse(table);
    std::vector<Character> cast;
    for (const json& entry : document.at("characters")) {
        Character character;
        try {
            ReadEntry(entry, character);
            // The character is not in the cast yet, so it cannot match itself.
            if (std::ranges::find(cast, character.type, &Character::type) != cast.end())
                throw std::runtime_error("type is used twice");
        } catch (const std::runtime_error& error) {
            // A fault ends the reading, so the size counts the good entries before this one: a
            // third entry without a type gives "entry 3: type is missing".
            const std::string name =
                character.type.empty() ? fmt::format("entry {}", cast.size() + 1) : character.type;
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
        cast.push_back(std::move(character));
    }
    return cast;
}

} // namespace bake::cast
