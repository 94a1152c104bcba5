/*
 * Compares and hashes the records that describe a character, from single expressions up to the
 * whole cast member. Each level folds in the hashes of the level below, starting from a seed of
 * its own. Equal records must give equal hashes, so a field may be left out of the hash but must
 * not be hashed if `Equals` ignores it.
 */
#include "haircut/characters/CharacterInfo.h"

#include <bit>
#include <tuple>

namespace {

/// Stable within one run, and no longer.
class Hash {
public:
    explicit Hash(std::uint32_t seed) : value(seed) {}

    // Folds the fields in from left to right, so their order changes the result. The arithmetic is
    // unsigned because it is meant to wrap.
    template <class... Fields>
    Hash& Add(const Fields&... fields) {
        ((value = value * kFactor + Of(fields)), ...);
        return *this;
    }
    std::int32_t Value() const { return static_cast<std::int32_t>(value); }

private:
    static constexpr auto kFactor = static_cast<std::uint32_t>(-1521134295);

    // 0 and -0 compare equal but have different bits, so both are hashed as 0.
    static std::uint32_t Of(float number) { return number == 0 ? 0 : std::bit_cast<std::uint32_t>(number); }
    // Without the shift, vectors with equal parts, such as a scale of {1, 1}, would cancel out to
    // 0.
    static std::uint32_t Of(engine::Vec2 vector) { return Of(vector.x) ^ (Of(vector.y) << 2); }
    static std::uint32_t Of(CharacterType type) { return static_cast<std::uint32_t>(type); }
    static std::uint32_t Of(const std::string& text) {
        return text.empty() ? 0 : static_cast<std::uint32_t>(std::hash<std::string>{}(text));
    }
    static std::uint32_t Of(const SideInfo& side) { return side.GetHashCode(); }
    static std::uint32_t Of(const ExpressionInfo& expression) { return expression.GetHashCode(); }

    std::uint32_t value;
};

constexpr std::uint32_t kExpressionSeed = 101, kSideSeed = 211, kCharacterSeed = 307;

// Ties references without copying, so the result must not outlive `s`. The shared pointers in it
// compare by address.
auto ComparedFields(const SideInfo& s) {
    return std::tie(s.SkinPath, s.ExpressionInfos, s.SkinOffset, s.SkinScale, s.SkinRotation, s.WhiskersPath,
                    s.WhiskersOffset, s.WhiskersScale, s.WhiskersRotation, s.HairPath, s.HairOffset,
                    s.HairScale, s.HairRotation, s.HairFallsPath, s.HiResFacePath, s.HiResFaceOffset,
                    s.HiResFaceScale);
}

} // namespace

bool ExpressionInfo::Equals(const ExpressionInfo& other) const {
    return Path == other.Path && Offset == other.Offset && Scale == other.Scale;
}

std::int32_t ExpressionInfo::GetHashCode() const {
    return Hash(kExpressionSeed).Add(Path, Offset, Scale).Value();
}

// Null gives an empty span, so callers can loop without a check. The span points into the shared
// vector and is valid only while that lives and keeps its size.
std::span<const ExpressionInfo> SideInfo::Expressions() const {
    if (!ExpressionInfos)
        return {};
    return *ExpressionInfos;
}

bool SideInfo::Equals(const SideInfo& other) const {
    return ComparedFields(*this) == ComparedFields(other);
}

// Two sides with separate but identical expression lists hash alike and still compare unequal,
// which a hash table allows.
std::int32_t SideInfo::GetHashCode() const {
    Hash hash(kSideSeed);
    hash.Add(SkinPath, SkinOffset, SkinScale, SkinRotation)
        .Add(WhiskersPath, WhiskersOffset, WhiskersScale, WhiskersRotation)
        .Add(HairPath, HairOffset, HairScale, HairRotation)
        .Add(HiResFacePath, HiResFaceOffset, HiResFaceScale);
    for (const ExpressionInfo& expression : Expressions())
        hash.Add(expression);
    return hash.Value();
}

SideInfo& CharacterInfo::Side(SideType side) {
    // The order must follow `SideType`, whose value is the index. A value outside the enum throws.
    return *std::array{&Front, &Right, &Back, &Left}.at(static_cast<std::size_t>(side));
}

bool CharacterInfo::Equals(const CharacterInfo& other) const {
    return Title == other.Title && CharacterType == other.CharacterType && Front.Equals(other.Front) &&
           Right.Equals(other.Right) && Back.Equals(other.Back) && Left.Equals(other.Left) &&
           CharacterOffset == other.CharacterOffset && CharacterScale == other.CharacterScale &&
           adjustAllPolygonPoints == other.adjustAllPolygonPoints;
}

std::int32_t CharacterInfo::GetHashCode() const {
    return Hash(kCharacterSeed)
        .Add(Title, CharacterType, Front, Right, Back, Left)
        .Add(CharacterOffset, CharacterScale, adjustAllPolygonPoints)
        .Value();
}
