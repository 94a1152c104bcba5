/*
 * Follows a selfie from the dropped photo to the choice of a hair style, with one drawn character
 * whose hair is made for the test as the donor. The fixture paints that hair with a narrow slit
 * and a wide opening, and the tests read back which style is marked and which pixels hold hair.
 * Loading runs over several frames, so a check on a donor's style has to wait for it first.
 */
#include "engine/Application.h"
#include "engine/graphics/ImageCodec.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr CharacterType kDonor = CharacterType::c3;
constexpr Color32 kBrown{120, 80, 40, 255};
/// A slit of six pixels between two blocks, as an earring leaves, and an opening as wide as a face.
constexpr float kSlitFrom = 512 / 1024.f, kSlitTo = 518 / 1024.f;
// The first point is the middle of the slit, pixel 515 between 512 and 518; the second lies in the
// opening from 0.62 to 0.74, about 123 pixels wide.
constexpr Vec2 kInSlit{515 / 1024.f, 0.6f}, kInOpening{0.68f, 0.6f};

class SelfieStyles : public testing::Test {
protected:
    SelfieStyles() {
        game.Haircut().WaitForLoadTime = 0;
        // Blocks are given as left, bottom or top edge, width and height, so they cover 0.2 to
        // 0.5, 0.506 to 0.62 and 0.74 to 0.84 across.
        game.Dress(kDonor,
                   {{0.2f, 0.3f, kSlitFrom - 0.2f, 0.6f},
                    {kSlitTo, 0.3f, 0.62f - kSlitTo, 0.6f},
                    {0.74f, 0.3f, 0.1f, 0.6f}},
                   {0.2f, 0.3f, 0.6f, 0.6f}, kBrown);
    }

    // Needs the main menu and ends with the style list loaded. The photo must be on disk before
    // the drop is announced, since only its path is handed over.
    void StartWithPhoto() {
        game.Choose(CharacterType::Selfie);
        game.WaitForScreen(ScreenType::CutHair);
        Texture photo{64, 64};
        photo.Fill(Color::Hex(0x33AA55));
        const auto file = platform::Get<platform::Folders>().pictures / "me.png";
        platform::ReplaceFile(file, EncodePng(photo));
        Application::OnFileDropped()(file.string());
        game.WaitUntil([&] { return game.CanTap(game.Find("SelfieBottomBar/Continue")); });
        game.Tap("SelfieBottomBar/Continue");
        game.WaitUntil([&] { return game.IsShown("HairStyles/" + std::string(ToString(kDonor))); });
        game.WaitUntil([&] { return !game.Haircut().IsLoading(); });
        game.Step(2);
    }

    bool Marked(CharacterType type) const {
        return game.IsShown("HairStyles/" + std::string(ToString(type)) + "/Chosen");
    }
    const std::string& WornHair() {
        return game.Haircut().characterTypeToInfo.at(CharacterType::Selfie)->Front.HairPath;
    }

    support::Barber game;
};

TEST_F(SelfieStyles, TheStyleWornIsMarkedFromTheFirstAndTheOwnOneCanBeChosenAgain) {
    StartWithPhoto();
    // A copy, because the function returns a reference into the record, which changes with the
    // style.
    const std::string own = WornHair();
    EXPECT_TRUE(Marked(CharacterType::Selfie)) << "the selfie starts in its own style";
    EXPECT_FALSE(Marked(kDonor));
    game.SaveFrame("selfie-own-style");

    game.Tap("HairStyles/" + std::string(ToString(kDonor)));
    game.WaitUntil([&] { return !game.Haircut().IsLoading(); });
    game.Step(2);
    EXPECT_TRUE(Marked(kDonor));
    EXPECT_FALSE(Marked(CharacterType::Selfie));

    game.Tap("HairStyles/Selfie");
    game.Step(2);
    EXPECT_EQ(WornHair(), own);
    EXPECT_TRUE(Marked(CharacterType::Selfie));
    EXPECT_FALSE(Marked(kDonor));

    // A later selfie starts in the style that this one ends with.
    game.Tap("HairStyles/" + std::string(ToString(kDonor)));
    game.WaitUntil([&] { return game.CanTap(game.Find("SelfieBottomBar/Continue")); });
    game.Tap("SelfieBottomBar/Continue");
    game.Step(2);
    game.Leave();
    StartWithPhoto();
    EXPECT_TRUE(Marked(kDonor));
    EXPECT_FALSE(Marked(CharacterType::Selfie));
}

TEST_F(SelfieStyles, BorrowedHairClosesNarrowGapsButKeepsWideOpeningsAndTheDonorsOwnLook) {
    // Seats the donor before any selfie borrows the hair, to show that the gap is there to be
    // closed.
    game.Seat(kDonor);
    EXPECT_EQ(game.HairAt(kInSlit).a, 0) << "the drawn customer keeps the gap";
    game.Leave();

    StartWithPhoto();
    game.Tap("HairStyles/" + std::string(ToString(kDonor)));
    game.WaitUntil([&] { return !game.Haircut().IsLoading(); });
    game.Step(2);
    game.SaveFrame("selfie-borrowed-hair");
    EXPECT_EQ(game.HairAt(kInSlit), kBrown);
    EXPECT_EQ(game.HairAt(kInOpening).a, 0);
    // Lies left of the first block, which starts at 0.2, so closing gaps must not spread hair
    // outwards.
    EXPECT_EQ(game.HairAt({0.1f, 0.6f}).a, 0);
}

} // namespace
