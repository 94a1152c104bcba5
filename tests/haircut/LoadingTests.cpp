/*
 * Tests the loading of a character's textures: its pace and progress, what happens when loads
 * overlap or are left, and what broken files lead to. Two customers get the same square of hair,
 * one red and one blue, so a single pixel tells whose textures are in place. A test either starts
 * a load directly, noting its completion as a letter in a string, or seats the customer through
 * the game's own screens. It then lets game time pass and looks at the hair on every side.
 */
#include "engine/Time.h"
#include "platform/files/Files.h"
#include "platform/log/MemoryLog.h"
#include "shell/GameController.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr CharacterType kRedhead = CharacterType::c3, kBluehead = CharacterType::c4;
constexpr Color32 kRed{200, 0, 0, 255}, kBlue{0, 0, 200, 255};
// Lies inside the square of hair that both customers wear.
const Vec2 kCrown{0.5f, 0.7f};

class Loading : public testing::Test {
protected:
    Loading() {
        const Rect square{0.3f, 0.5f, 0.4f, 0.4f};
        game.Dress(kRedhead, {square}, square, kRed);
        game.Dress(kBluehead, {square}, square, kBlue);
    }

    CharacterInfo& Record(CharacterType type) { return *haircut.characterTypeToInfo.at(type); }

    /// Starts a full load, which adds `name` to `completed` when it completes.
    void Load(CharacterType type, char name, CutHair::ChoosingCharacterProgress progress = {}) {
        haircut.initialCache = true;
        // Letters are appended, so a load that completes twice or in the wrong order shows in the
        // string.
        const auto finished = [this, name] { completed += name; };
        haircut.ChooseCharacter(type, finished, true, std::move(progress));
    }

    void ExpectHairOnEverySide(Color32 color) {
        EXPECT_EQ(game.HairAt(kCrown), color);
        for (const SideTextureInfo& side : haircut.SideTextures)
            EXPECT_EQ(game.PixelAt(*side.HairTexture, kCrown), color) << ToString(side.SideType);
    }

    support::Barber game;
    CutHair& haircut = game.Haircut();
    std::string completed;
};

TEST_F(Loading, TwelveTexturesComeHalfASecondApartWithProgressOneAhead) {
    // A path that is no picture and a missing list of expressions must not shorten the sequence:
    // twelve reports are still expected.
    Record(kRedhead).Front.HiResFacePath = "..";
    Record(kRedhead).Front.ExpressionInfos = nullptr;
    std::vector<float> reported;
    const double start = Time::Now();
    Load(kRedhead, 'a', [&](float progress) { reported.push_back(progress); });
    game.WaitUntil([&] { return !completed.empty(); });

    EXPECT_NEAR(Time::Now() - start, 5.8, 0.3);
    ASSERT_EQ(reported.size(), 12u);
    // The first report is already 2 / 12. The eleventh reaches 1, and the twelfth is held there.
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(reported[i], std::min(1.f, (i + 2) / 12.f));
    // Leaves time for a second completion to show up.
    game.Wait(2);
    EXPECT_EQ(completed, "a");
}

TEST_F(Loading, OnlyTheNewestLoadStoresAndCompletes) {
    Load(kRedhead, 'a');
    // Leaves the first load about half done, as a whole one takes close to 6 seconds.
    game.Wait(3);
    Load(kRedhead, 'b');
    // Its first request is under way as the next load begins.
    Load(kBluehead, 'c');
    // Long enough for all three loads to finish, so one that was not called off would add its
    // letter or its red hair.
    game.Wait(9);
    EXPECT_EQ(completed, "c");
    ExpectHairOnEverySide(kBlue);
}

TEST_F(Loading, AnEditDuringALoadNeitherCancelsItNorPutsTheOldHairBack) {
    game.Seat(kRedhead);
    // The record now points to blue hair while the red hair from the seating is still in place, so
    // red at the end would mean that the old textures came back.
    for (const SideType side : kSides)
        Record(kRedhead).Side(side).HairPath = Record(kBluehead).Front.HairPath;
    Load(kRedhead, 'a');
    for (int frame = 0; frame < 60; ++frame) {
        // Changes the record in every frame while the load is running.
        Record(kRedhead).Front.HairRotation += 0.1f;
        game.Step();
    }
    game.Wait(7);
    EXPECT_EQ(completed, "a");
    ExpectHairOnEverySide(kBlue);
}

TEST_F(Loading, AnotherCharacterShowsNothingOfTheOneBefore) {
    game.Seat(kRedhead);
    Record(kBluehead).Front.HiResFacePath.clear();
    // The frame step asks for this character too, before anything of it is cached.
    Load(kBluehead, 'a');
    while (haircut.IsLoading()) {
        // Checked in each frame, because the wrong hair might show only for a moment during the
        // load.
        ASSERT_NE(game.HairAt(kCrown), kRed);
        game.Step();
    }
    EXPECT_EQ(completed, "a");
    // With no path for the face, a texture of 1 by 1 takes the place of the previous character's.
    EXPECT_EQ(haircut.HiResFace->GetTexture()->Size(), Vec2i(1, 1));
    ExpectHairOnEverySide(kBlue);
}

TEST_F(Loading, LeavingCallsTheLoadOffAndTheMainMenuFreesTheTextures) {
    game.Choose(kRedhead);
    game.Wait(3);
    ASSERT_EQ(game.CurrentScreen(), ScreenType::LoadingCharacterForCut);
    game.Pages().GameController->GoTo(ScreenType::MainMenu);
    // Longer than the rest of the load would take, so one that went on would have filled the
    // caches again.
    game.Wait(8);

    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    EXPECT_TRUE(haircut.CharacterSkinCaches.empty());
    for (const SideTextureInfo& side : haircut.SideTextures)
        EXPECT_EQ(side.HairTexture->Size(), Vec2i(1, 1));
    // The textures were given up, so this seating has to load them anew.
    game.Seat(kRedhead);
    ExpectHairOnEverySide(kRed);
}

TEST_F(Loading, MissingAndBrokenPicturesGiveEmptyLayersThatDoNoHarm) {
    const auto broken = game.DataFolder() / "broken.png";
    // Begins like a PNG but holds no image, so the file is found and fails only when it is
    // decoded.
    platform::ReplaceFile(broken, platform::AsBytes("\x89PNG and no more"));
    SideInfo& front = Record(kRedhead).Front;
    front.HairPath = broken.string();
    front.SkinPath = front.WhiskersPath = "_s_/characters/Nobody/front-skin.png";
    // Repeats the first expression until there are five, which makes index 4 below a valid entry
    // of the list.
    front.ExpressionInfos->resize(5, front.ExpressionInfos->front());

    game.Seat(kRedhead);
    EXPECT_TRUE(haircut.HairTexture->IsEmpty());
    EXPECT_TRUE(game.Log().Contains("Cannot load the texture"));
    // Cutting, painting and undoing all have to cope with a hair layer that has no pixels.
    for (const char* tool : {"Razor", "Brush"}) {
        game.Take(tool);
        game.Stroke({0.3f, 0.7f}, {0.7f, 0.7f});
        game.Tap("Undo");
    }
    haircut.ShowExpression(4);
    EXPECT_FALSE(haircut.showingExpression);
    game.SaveFrame("missing-pictures");

    // Only the front was spoilt. The next side must have its hair and take a cut, and turning back
    // must find the front still empty.
    game.Turn();
    EXPECT_EQ(game.HairAt(kCrown), kRed);
    game.Take("Razor");
    game.TapAt(game.OnScreen(kCrown));
    EXPECT_EQ(game.HairAt(kCrown).a, 0);
    game.Turn("RotateLeft");
    EXPECT_TRUE(haircut.HairTexture->IsEmpty());
}

} // namespace
