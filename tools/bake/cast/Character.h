#pragma once

#include "cast/base/Math.h"

#include <optional>
#include <string>

namespace bake::cast {

enum class Age { Child, Adult, Elder };

/// Sizes are relative to an average face.
struct Face {
    Colour skin{};
    Colour eyes{};
    std::optional<Colour> lipstick;
    /// From -1, tapering, to 1, square.
    float jaw = 0;
    /// From -1, short, to 1, long.
    float chin = 0;
    /// From -1, lean, to 1, full.
    float cheeks = 0;
    float noseWidth = 1;
    float noseLength = 1;
    float ears = 1;
    float eyeSize = 1;
    float eyeOpening = 1;
    float eyeSpacing = 1;
    /// From -1, outer corners down, to 1, up.
    float eyeTilt = 0;
    float lidCrease = 1;
    float lashes = 0;
    float browWeight = 1;
    float browArch = 1;
    float mouthWidth = 1;
    float lips = 1;
    /// From -1 to 1, which corner of the smile is higher.
    float smirk = 0;
    float freckles = 0;
    bool showsTeeth = false;
    /// Also bakes the face at twice the resolution.
    bool sharp = false;
};

enum class HairStyle { Loose, Shag, Quiff, Spikes, Mohawk, Afro, Ponytail, Pigtails, TopKnot, TwinKnots };
enum class HairTexture { Straight, Wavy, Ringlets, Coils, Locs, Braids };
enum class Fringe { None, Full, Swept };
enum class Beard { None, Stubble, Short, Moustache, Long };

struct Hair {
    HairStyle style = HairStyle::Loose;
    HairTexture texture = HairTexture::Straight;
    Fringe fringe = Fringe::None;
    Beard beard = Beard::None;
    Colour colour{};
    std::optional<Colour> tips;
    std::optional<Colour> streaks;
    /// Stubble and brows, where the hair is dyed.
    std::optional<Colour> natural;
    Colour band{0.95f, 0.33f, 0.36f};
    /// From 0 to 1, the shortest and the longest of the style.
    float length = 0.5f;
    float volume = 0.5f;
    /// From -1 to 1, across the head.
    float parting = 0;
    /// From -1, ends turned under, to 1, flicked out.
    float flick = 0;
    /// From 0 to 1, a bald crown.
    float receding = 0;
    float beardLength = 0.5f;

    Colour Natural() const { return natural.value_or(colour); }
};

enum class CapePattern { Plain, Stripes, Dots, Yoke };
enum class Glasses { None, Round, Square };
enum class Earrings { None, Studs, Hoops };

struct Outfit {
    Colour cape{};
    Colour trim{1, 0.96f, 0.91f};
    CapePattern pattern = CapePattern::Plain;
    Glasses glasses = Glasses::None;
    Colour frames{0.17f, 0.13f, 0.2f};
    Earrings earrings = Earrings::None;
    bool wheelchair = false;
};

struct Character {
    std::string type;
    Age age = Age::Adult;
    /// From 0, slight, to 1, broad in neck and shoulders.
    float build = 0.3f;
    /// The skin is the player's photo, so only the hair is shipped.
    bool hairOnly = false;
    Face face;
    Hair hair;
    Outfit outfit;
};

} // namespace bake::cast
