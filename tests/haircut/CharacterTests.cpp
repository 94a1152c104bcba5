/*
 * Checks how character records compare, hash and copy, and how a face takes over the outline of
 * another collider. The records hold their arrays through shared pointers, so two records may
 * share an array or hold equal copies of it, and the tests tell these cases apart. The cast that
 * the scenes load serves to show which lists hand out live records and which hand out copies.
 */
#include "engine/physics/Collider2D.h"
#include "haircut/characters/CharacterInfoList.h"
#include "haircut/characters/FaceManager.h"
#include "scenes/HaircutPage.h"
#include "support/engine/Harness.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Each call makes a new array, so two results with the same contents still differ in identity.
template <class T>
std::shared_ptr<std::vector<T>> Array(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

TEST(CharacterRecords, EqualityFollowsTheArraysIdentityAndTheHashTheExpressionsContents) {
    SideInfo side{.SkinPath = "skin", .ExpressionInfos = Array<ExpressionInfo>({{"blink"}})};
    side.HairFallsPath = Array<Vec2>({{1, 2}});
    struct Case {
        const char* name;
        void (*edit)(SideInfo&);
        bool equal, sameHash;
    };
    // Unequal records may share a hash, but equal ones must not differ in it. That is why negative
    // zero is listed: it equals 0 yet has other bits, so hashing the raw bits would break the
    // rule. A side's title counts in neither comparison.
    const Case cases[] = {{"title", [](SideInfo& s) { s.Title = "other"; }, true, true},
                          {"negative zero", [](SideInfo& s) { s.SkinRotation = -0.f; }, true, true},
                          {"copied expressions",
                           [](SideInfo& s) { s.ExpressionInfos = Array(*s.ExpressionInfos); }, false, true},
                          {"other expressions",
                           [](SideInfo& s) { s.ExpressionInfos = Array<ExpressionInfo>({{"grin"}}); }, false,
                           false},
                          {"other scalp",
                           [](SideInfo& s) {
                               // The outline takes part in equality but not in the hash.
                               s.HairFallsPath = Array<Vec2>({{3, 4}});
                           },
                           false, true},
                          {"hair moved", [](SideInfo& s) { s.HairOffset.y = 0.01f; }, false, false},
                          {"other skin", [](SideInfo& s) { s.SkinPath = "photo"; }, false, false}};
    for (const auto& [name, edit, equal, sameHash] : cases) {
        // The copy shares its arrays with the original, so whatever an edit leaves alone stays
        // equal by identity.
        SideInfo edited = side;
        edit(edited);
        const CharacterInfo a{.Left = side}, b{.Left = edited};
        EXPECT_EQ(a.Equals(b), equal) << name;
        EXPECT_EQ(a.GetHashCode() == b.GetHashCode(), sameHash) << name;
    }
    // The character's own title does count in the hash, unlike the title of a side.
    EXPECT_NE(CharacterInfo{.Title = "a"}.GetHashCode(), CharacterInfo{.Title = "b"}.GetHashCode());
}

TEST(CharacterRecords, TheCastIsCompleteAndOnlyItsLiveRecordsReachTheList) {
    const support::Harness harness;
    const auto cast = scenes::LoadCast();
    // A set drops duplicates, so a type that appears twice in place of another leaves the count
    // short.
    std::set<CharacterType> types;
    for (const CharacterInfoPtr& character : *cast)
        types.insert(character->CharacterType);
    EXPECT_EQ(std::ssize(types), kCharacterCount);

    // These are deep copies: they hash alike, but emptying the outline of one must leave the
    // cast's outline intact.
    const auto copies = cast->GetCharacterInfos();
    EXPECT_EQ(copies[1]->GetHashCode(), (*cast)[1].GetHashCode());
    EXPECT_EQ(*copies[1]->Back.HairFallsPath, *(*cast)[1].Back.HairFallsPath);
    copies[1]->Back.HairFallsPath->clear();
    EXPECT_FALSE((*cast)[1].Back.HairFallsPath->empty());

    // LoadList copies what it is given. The later edit goes through the live record, so it shows
    // in the cast but not in this list.
    CharacterInfoList other;
    other.LoadList(cast->GetCharacterInfosRealtime());
    cast->GetCharacterInfosRealtime()[1]->Title = "edited";
    EXPECT_EQ((*cast)[1].Title, "edited");
    EXPECT_NE(other[1].Title, "edited");
}

TEST(FaceManager, TakesAnotherOutlineMovedOrMirrored) {
    const support::Harness harness;
    auto& face = Scenes::CreateRoot("Face").Add<Trimvale::FaceManager>();
    face.FaceRenderer = face.Owner().Add<PolygonCollider2D>();
    auto& other = Scenes::CreateRoot("Other").Add<PolygonCollider2D>();
    other.SetPath(0, {{1, 2}, {3, 4}});

    // The offset is added to the other collider's points: 1, 2 becomes 2, 1.
    face.SetAdjustedPoints(other, {1, -1});
    EXPECT_EQ(face.GetPoints(), (std::vector<Vec2>{{2, 1}, {4, 3}}));
    // Mirroring negates x and starts again from the other collider's points, so nothing of the
    // offset above remains.
    face.ReflectionFacePoints(other);
    EXPECT_EQ(face.GetPoints(), (std::vector<Vec2>{{-1, 2}, {-3, 4}}));
}

} // namespace
