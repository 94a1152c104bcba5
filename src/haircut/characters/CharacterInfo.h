#pragma once

#include "engine/Math.h"
#include "haircut/characters/CharacterType.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

/// Half the side of a layer's quad at scale 1, in the character holder's units.
inline constexpr float kLayerHalfSize = 2.3013f;

/// An overlay that makes the front face blink, grin or gape.
struct ExpressionInfo {
    /// Empty for no overlay.
    std::string Path;
    engine::Vec2 Offset;
    engine::Vec2 Scale{1};

    bool Equals(const ExpressionInfo& other) const;
    std::int32_t GetHashCode() const;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(Path, Offset, Scale);
    }
};

/// How one side of a head is drawn. Offsets are in the character holder's units, rotations in degrees.
struct SideInfo {
    std::string Title;

    std::string SkinPath;
    /// Only the front side's are shown. May be null.
    std::shared_ptr<std::vector<ExpressionInfo>> ExpressionInfos;
    engine::Vec2 SkinOffset;
    engine::Vec2 SkinScale{1};
    float SkinRotation = 0;

    std::string WhiskersPath;
    engine::Vec2 WhiskersOffset;
    engine::Vec2 WhiskersScale{1};
    float WhiskersRotation = 0;

    std::string HairPath;
    engine::Vec2 HairOffset;
    engine::Vec2 HairScale{1};
    float HairRotation = 0;
    /// The scalp polygon, around the hair's position and as the player sees it. Records may share one.
    std::shared_ptr<std::vector<engine::Vec2>> HairFallsPath;

    std::string HiResFacePath;
    engine::Vec2 HiResFaceOffset;
    engine::Vec2 HiResFaceScale{1};

    std::span<const ExpressionInfo> Expressions() const;
    bool HasHiResFace() const { return HiResFacePath.size() > 2; }

    /// Compares the two arrays by identity, and ignores the title.
    bool Equals(const SideInfo& other) const;
    /// Follows the contents of the expressions, but not the scalp polygon or the title.
    std::int32_t GetHashCode() const;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(Title, SkinPath, ExpressionInfos, SkinOffset, SkinScale, SkinRotation, WhiskersPath,
                WhiskersOffset, WhiskersScale, WhiskersRotation, HairPath, HairOffset, HairScale,
                HairRotation, HairFallsPath, HiResFacePath, HiResFaceOffset, HiResFaceScale);
    }
};

struct CharacterInfo {
    std::string Title;
    ::CharacterType CharacterType{};
    SideInfo Front, Right, Back, Left;
    /// Added to every layer's offset.
    engine::Vec2 CharacterOffset;
    /// The scale of the character holder. Brushes grow with it.
    float CharacterScale = 1;
    /// An editing aid: moves the scalp polygon by a tenth of this, once, and is then zeroed.
    engine::Vec2 adjustAllPolygonPoints;

    SideInfo& Side(SideType side);

    bool Equals(const CharacterInfo& other) const;
    std::int32_t GetHashCode() const;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(Title, CharacterType, Front, Right, Back, Left, CharacterOffset, CharacterScale,
                adjustAllPolygonPoints);
    }
};

using CharacterInfoPtr = std::shared_ptr<CharacterInfo>;

/// Keeps the cut of a side while another is shown.
struct SideTextureInfo {
    ::SideType SideType{};
    std::shared_ptr<engine::Texture> WhiskersTexture;
    std::shared_ptr<engine::Texture> HairTexture;
};

struct FacePixelsState {
    std::shared_ptr<engine::Texture> Whiskers;
    std::shared_ptr<engine::Texture> Hair;
};
