/*
 * Checks the series of pictures taken before and after a haircut: the order of the sides, the
 * buttons locked meanwhile, the sizes of the composites, and the view being put back after a
 * series that finishes, is left, is resized or fails. The fixture records the view before each
 * test, and the tests record it again and compare. The last test reads pixels instead: photo and
 * hair have one flat colour each, so counting them tells what either half of the composite shows.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "haircut/view/CharacterScaleUp.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/PhotoShoot.h"
#include "pictures/framing/ShotTables.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/log/MemoryLog.h"
#include "shell/GameController.h"
#include "shell/ScreenBackground.h"
#include "support/game/Photographer.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// Everything that a series changes and must put back.
struct View {
    Vec3 cameraAt;
    float cameraSize;
    Rect viewport;
    RenderMode canvasMode;
    bool backdropShown, shotBackgroundShown, barsShown;
    float zoom;

    // Compares the floats exactly, so a series has to put back the stored values and not ones
    // worked out again with rounding.
    bool operator==(const View&) const = default;
};

// Lets the test library print a View when a comparison fails. The viewport's position is compared
// but not printed, so two views that read the same here may differ in it.
std::ostream& operator<<(std::ostream& out, const View& view) {
    return out << "camera (" << view.cameraAt.x << ", " << view.cameraAt.y << ", " << view.cameraAt.z
               << ") size " << view.cameraSize << " viewport " << view.viewport.width << " x "
               << view.viewport.height << " canvas " << static_cast<int>(view.canvasMode) << " backdrop "
               << view.backdropShown << " shot background " << view.shotBackgroundShown << " bars "
               << view.barsShown << " zoom " << view.zoom;
}

/// A customer who has been cut, zoomed in on.
struct Shots : testing::Test {
    Shots() {
        game.Seat(CharacterType::WhiteMale);
        game.Take("Scissors", 2);
        game.Stroke({0.1f, 0.5f}, {0.9f, 0.5f});
        if (game.IsShown("BottomBarTools"))
            game.Tap("CloseTools");
        // Zoomed in on purpose: at the default zoom, a series that reset the view instead of
        // restoring it would pass unnoticed.
        game.Hold("ZoomIn", 0.5f);
        game.Step();
        // Recorded last, once the zoom has had its frame, as everything before this line still
        // changes the view.
        before = Now();
    }

    View Now() const {
        const Camera& camera = *game.Pages().Camera;
        // Fills View in the order of its fields, so the two have to change together. Both bars
        // share one flag, which is false as soon as either is hidden.
        return {camera.GetTransform().Position(),
                camera.orthographicSize,
                camera.viewport,
                haircut._mainCanvas->renderMode,
                game.Pages().ScreenBackground->Owner().IsActiveSelf(),
                haircut._background->IsActiveSelf(),
                haircut.TopBar->IsActiveSelf() && haircut.BottomBar->IsActiveSelf(),
                game.Pages().CharacterScaleUp->RectScaleWithScreen->scaleMultiplier};
    }
    bool Shooting() const { return haircut.photoShoot->studio->IsActiveSelf(); }
    // Returns while the series is under way, as soon as it has turned to the right side, so that
    // the caller can interfere with it.
    void PressPicture() {
        game.Tap("BottomBarMain/Picture");
        game.WaitUntil([&] { return haircut.EditorSide == SideType::Right; });
    }

    support::Photographer game;
    CutHair& haircut = game.Haircut();
    View before;
};

TEST_F(Shots, TheBeforeSeriesShootsFromTheLeftRoundToTheFrontAndOnlyThenFreesTheButtons) {
    // The series ran while the fixture seated the customer, so its lines are already in the log.
    // ElementsAre checks order and number, so a missing or an extra shot fails too.
    std::vector<std::string> taken;
    for (const std::string& line : game.Log().Messages(platform::LogLevel::Warning))
        if (line.starts_with("Took "))
            taken.push_back(line);
    EXPECT_THAT(taken, testing::ElementsAre("Took Left shot before cut", "Took Back shot before cut",
                                            "Took Right shot before cut", "Took Front shot before cut"));
    EXPECT_EQ(haircut.EditorSide, SideType::Front);
    for (const SideType side : kSides)
        EXPECT_EQ(haircut.BeforePhotoCamTex.at(side)->Size(), (Vec2i{512, 512})) << ToString(side);

    // The next customer is chosen step by step instead of with Seat, so that the test can look
    // while the series is still running.
    game.Leave();
    game.Choose(CharacterType::BlackFemale);
    game.WaitForScreen(ScreenType::CutHair);
    game.Step(3);
    EXPECT_TRUE(Shooting());
    for (Button* button :
         {haircut.PictureButton.Get(), haircut.ZoomInButton.Get(), haircut.ZoomOutButton.Get()})
        EXPECT_FALSE(button->interactable) << button->Owner().name;
    game.WaitUntil([&] { return haircut.PictureButton->interactable; });
    EXPECT_FALSE(Shooting());
    EXPECT_TRUE(game.IsShown("MiddleHintToStartGame"));
}

TEST_F(Shots, ASecondPressDuringTheSeriesDoesNothing) {
    PressPicture();
    EXPECT_TRUE(Shooting());
    EXPECT_FALSE(game.CanTap(haircut.PictureButton->Owner())) << "the studio covers the button";
    // Calls the handler itself, since a tap cannot reach the covered button. This way the refusal
    // is tested and not just the cover.
    haircut.PictureButton->Owner().Get<Picture>()->OnClick();
    game.WaitUntilShown("ResultPage");
    // Gives a second series, had one been started, time to show itself.
    game.Wait(6);
    EXPECT_FALSE(Shooting());
    EXPECT_TRUE(game.IsShown("ResultPage"));

    game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    EXPECT_EQ(Now(), before);
}

TEST_F(Shots, LeavingDuringTheSeriesPutsTheViewBack) {
    PressPicture();
    // Makes sure that the series has changed the view. Otherwise finding it equal to `before` at
    // the end would prove nothing.
    ASSERT_NE(Now(), before);
    game.Pages().GameController->GoTo(ScreenType::MainMenu);
    game.WaitForScreen(ScreenType::MainMenu);
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(haircut.EditorSide, SideType::Front);
    EXPECT_FALSE(haircut.ChoosePhotoToUpload->IsActiveSelf());
}

TEST_F(Shots, AWindowResizedDuringTheSeriesIsFramedAfreshAndPutBackAfterwards) {
    PressPicture();
    game.Resize({600, 800});
    game.WaitUntilShown("ResultPage");
    game.Wait(0.5f);
    game.SaveFrame("shots-resized-result");
    EXPECT_EQ(haircut.FourSidesTex->Size(), (Vec2i{768, 768}));
    game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    // `before` was recorded in the old window, so this also requires that none of its values
    // depends on the window's size.
    EXPECT_EQ(Now(), before);
}

TEST_F(Shots, AFailingShotIsLoggedAndPutsTheViewBack) {
    // An empty table has no entry to find, which makes the shot fail with the message awaited
    // below.
    haircut.PlatformTextureTable = std::make_shared<PlatformTextureTable>();
    game.Tap("BottomBarMain/Picture");
    game.WaitUntil(
        [&] { return game.Log().Contains("Missing RenderTexture in PlatformTextureTable for Linux"); });
    game.Step();
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(Now(), before);
    EXPECT_FALSE(game.IsShown("ResultPage"));
    // After a failure the player can press the button again, as the studio no longer covers it.
    EXPECT_TRUE(game.CanTap(haircut.PictureButton->Owner()));
}

TEST_F(Shots, AReadBackBeyondTheRenderTargetIsClippedAndItsPictureScaledIntoTheComposites) {
    // The rectangle starts 100 pixels outside the render target, so part of what is asked for has
    // no pixels to read. The single picture still has the full 700 x 600, and the composites keep
    // their fixed sizes. The recipe has to be changed before Finish, which takes the pictures.
    ScreenshotTransformer& recipe = haircut.ActiveTransformer();
    recipe._screenshotTextureWidth = 700;
    recipe._screenshotTextureHeight = 600;
    recipe._rectTarget = {300, -100, 700, 600};
    game.Finish();
    EXPECT_EQ(haircut.AfterPhotoCamTex.at(SideType::Back)->Size(), (Vec2i{700, 600}));
    EXPECT_EQ(haircut.BeforeAfterTex->Size(), (Vec2i{1024, 512}));
    EXPECT_EQ(haircut.FourSidesTex->Size(), (Vec2i{768, 768}));
}

TEST_F(Shots, TheAfterSeriesShowsEachSideWithItsOwnStickersOnly) {
    // Placing a sticker leaves the list open, so it is closed before the turn. A further turn
    // straight afterwards needs only Turn.
    const auto turn = [&] {
        game.Tap("CloseTools");
        game.Turn();
    };
    game.PlaceSticker(2, {0.5f, 0.8f});
    turn();
    game.Turn();
    SceneObject& onBack = game.PlaceSticker(5, {0.5f, 0.7f});
    turn();
    game.Finish();
    // Three turns were made, the second of which reached the back, so the customer ends on the
    // left. The series returns to that side and not to the front, which is why the sticker on the
    // back is hidden again.
    EXPECT_EQ(haircut.EditorSide, SideType::Left);
    EXPECT_TRUE(game.IsShown("ResultPage"));
    EXPECT_FALSE(onBack.IsActiveSelf());
    EXPECT_EQ(haircut.FourSidesTex->Size(), (Vec2i{768, 768}));
    EXPECT_EQ(haircut.BeforeAfterTex->Size(), (Vec2i{1024, 512}));
    EXPECT_EQ(haircut.ChoosePhotoToUpload->Get<ChoosePhotoToUpload>()->modelType, "WhiteMale");
}

namespace selfie {

// Pixels are matched exactly, so blended ones along an edge count as neither colour.
constexpr Color32 kPhoto{0, 220, 0, 255}, kHair{250, 0, 250, 255};

// Counts from `fromX` up to but not including `toX`, so 0 to 512 and 512 to 1024 split the pair
// without sharing a column.
int CountOf(const Texture& picture, Color32 color, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = fromX; x < toX; ++x)
            count += picture.GetPixel32(x, y) == color;
    return count;
}

TEST(SelfieShots, TheBeforeHalfIsTheSelfieAsItWasWhenCuttingBegan) {
    support::Photographer game;
    CutHair& haircut = game.Haircut();
    // The lock spans heights 0.3 to 0.7 and the cap starts at 0.65, so the two are joined. A cut
    // across the lock below the cap frees its lower part and leaves the cap.
    const Rect cap{0.25f, 0.65f, 0.5f, 0.15f}, lock{0.25f, 0.3f, 0.06f, 0.4f};
    game.Dress(CharacterType::c3, {cap, lock}, cap, kHair);
    // The last before-pictures are of somebody else.
    game.Seat(CharacterType::WhiteFemale);
    game.Leave();

    Texture photo{120, 160};
    photo.Fill(ToColor(kPhoto));
    platform::ReplaceFile(platform::Get<platform::Folders>().pictures / "me.png", EncodePng(photo));
    ScreenshotTransformer& recipe = *(*haircut._screenshotTransformerTable)[CharacterType::Selfie];
    // Emptied, so that the 512 x 512 found later must have been set while this selfie was
    // prepared.
    recipe._rectTarget = {};

    game.Choose(CharacterType::Selfie);
    game.WaitForScreen(ScreenType::CutHair);
    game.Tap("Invitation/ChoosePhoto");
    game.WaitUntilShown("ImagePicker/me.png");
    game.Tap("ImagePicker/me.png");
    // Continue may not be ready at once, so each stage waits until it can be tapped.
    const auto next = [&] {
        game.WaitUntil([&] { return game.CanTap(game.Find("SelfieBottomBar/Continue")); });
        game.Tap("SelfieBottomBar/Continue");
        game.Step(2);
    };
    next();
    game.Tap("HairStyles/c3");
    game.Wait(1.5f);
    next();
    game.Wait(1);
    EXPECT_EQ(recipe.RectTarget(), (PixelRect{0, 0, 512, 512})) << "the recipe is set up for the selfie";

    game.Take("Scissors", 2);
    game.Stroke({0.2f, 0.55f}, {0.4f, 0.55f});
    game.Wait(2);
    game.Finish();

    const ChoosePhotoToUpload& page = *game.Pages().ChoosePhotoToUpload;
    EXPECT_FALSE(page.isFourSides);
    EXPECT_TRUE(game.IsShown("ResultPage/ShareHolder"));
    EXPECT_FALSE(game.IsShown("ResultPage/ChooseAgain"));
    EXPECT_EQ(page.modelType, "c3");
    game.SaveFrame("selfie-result");

    const Texture& pair = *haircut.BeforeAfterTex;
    ASSERT_EQ(pair.Size(), (Vec2i{1024, 512}));
    const int photoBefore = CountOf(pair, kPhoto, 0, 512), photoAfter = CountOf(pair, kPhoto, 512, 1024);
    const int hairBefore = CountOf(pair, kHair, 0, 512), hairAfter = CountOf(pair, kHair, 512, 1024);
    // A quarter of the half is 65,536 of its 262,144 pixels. The customer seated before has no
    // such photo behind the hair.
    EXPECT_GT(photoBefore, 512 * 512 / 4) << "the selfie, not the customer before it";
    EXPECT_GT(photoAfter, photoBefore) << "the lock has gone, and the photo shows where it hung";
    // The margin of 500 pixels keeps a few changed edge pixels from passing for a lost lock.
    EXPECT_GT(hairBefore, hairAfter + 500);
    EXPECT_GT(hairAfter, 1000) << "the cap is left";
}

} // namespace selfie

} // namespace
