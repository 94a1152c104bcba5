/*
 * Takes the selfie route as a player would: give a photo and place it, continue, pick a style and
 * fit it, continue, then cut. Photos and styles are painted in flat colours, so a test can tell
 * from one captured pixel whether photo, hair or neither is on top. Hair is checked both in its
 * own picture and on the screen, since the two differ while a lock falls. The last test puts a
 * fake camera in the place of photo files.
 */
#include "engine/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "haircut/falling/HairParticleSystem.h"
#include "platform/camera/DeviceCamera.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color32 kRed{220, 0, 0, 255}, kGreen{0, 220, 0, 255}, kBlue{0, 0, 220, 255},
    kHair{250, 0, 250, 255};

/// A player with photos to choose from.
class Sitter : public support::Barber {
public:
    using Barber::Barber;

    /// 3 to 4, in `color` but for a blue upper left quarter.
    std::filesystem::path MakePhoto(const std::string& name, Color32 color) {
        Texture photo{120, 160};
        // Rows count from the bottom, so y >= 80 is the upper half and x < 60 the left one. The
        // odd quarter would show a photo that came out mirrored or upside down.
        for (int y = 0; y < photo.Height(); ++y)
            for (int x = 0; x < photo.Width(); ++x)
                photo.SetPixel32(x, y, x < 60 && y >= 80 ? kBlue : color);
        const auto file = platform::Get<platform::Folders>().pictures / name;
        platform::ReplaceFile(file, EncodePng(photo));
        return file;
    }

    void StartSelfie() {
        Choose(CharacterType::Selfie);
        WaitForScreen(ScreenType::CutHair);
    }

    void Drop(const std::filesystem::path& file) {
        Application::OnFileDropped()(file.string());
        // Gives the reading note a frame to appear; a wait begun at once could find it absent and
        // end too soon.
        Step();
        WaitUntil([&] { return !IsShown("PhotoStep/Reading"); });
        Step(3);
    }

    bool CanContinue() { return CanTap(Find("SelfieBottomBar/Continue")); }
    void Continue() {
        WaitUntil([&] { return CanContinue(); });
        Tap("SelfieBottomBar/Continue");
        Step(2);
    }

    Color32 SeenAt(Vec2 screenPoint) {
        const Vec2i pixel{screenPoint};
        return Application::CaptureScreen()->GetPixel32(pixel.x, pixel.y);
    }

    /// Where a place in the hair's picture is on the screen, wherever the hair has been put.
    Vec2 OnHair(Vec2 place) const {
        // Maps 0..1 to -1..1 times the half size, so 0.5 is the middle. The sign of x is then
        // turned: a place at x = 0.25 gives -0.5 half sizes here and goes to the transform as
        // +0.5.
        const Vec2 local = (place * 2.f - 1.f) * kLayerHalfSize;
        return Pages().Camera->WorldToScreenPoint(
            Haircut().HairObj->GetTransform().TransformPoint({-local.x, local.y, 0}));
    }
};

TEST(SelfieJourney, FromAPhotoThroughFittingAStyleToCuttingALock) {
    Sitter game;
    game.MakePhoto("Holiday/me.png", kGreen);
    // The lock spans heights 0.3 to 0.7 and the cap starts at 0.65, so they overlap and the lock
    // holds until it is cut.
    const Rect cap{0.25f, 0.65f, 0.5f, 0.15f}, leftLock{0.25f, 0.3f, 0.06f, 0.4f};
    game.Dress(CharacterType::c3, {cap, leftLock}, cap, kHair);

    game.StartSelfie();
    game.SaveFrame("selfie-start");
    EXPECT_FALSE(game.CanContinue());
    game.Tap("Invitation/ChoosePhoto");
    // The only photo lies in the Holiday folder, so the picker's first view has none.
    game.WaitUntilShown("ImagePicker/NoPictures");
    game.SaveFrame("selfie-picker-empty");
    game.Tap("ImagePicker/Holiday");
    game.WaitUntilShown("me.png/Thumbnail");
    game.Tap("ImagePicker/me.png");
    game.WaitUntil([&] { return game.CanContinue(); });
    game.Step(3);

    EXPECT_TRUE(game.Haircut().IsLoading()) << "the photo is shown long before its load is over";
    EXPECT_EQ(game.SeenAt(game.OnScreen({0.17f, 0.6f})), kBlue);
    EXPECT_EQ(game.SeenAt(game.OnScreen({0.83f, 0.6f})), kGreen);
    // Just outside the photo's left edge until the wheel enlarges it, and then within its blue
    // quarter.
    const Vec2 besidePhoto = game.OnScreen({0.11f, 0.6f}), middle = game.OnScreen({0.5f, 0.5f});
    EXPECT_NE(game.SeenAt(besidePhoto), kBlue) << "the photo keeps its shape";
    game.Wheel(middle, 2);
    EXPECT_EQ(game.SeenAt(besidePhoto), kBlue);

    game.Continue();
    game.Tap("HairStyles/c3");
    game.Wait(1.5f);
    EXPECT_FALSE(game.CanContinue());
    EXPECT_EQ(game.SeenAt(game.OnHair(leftLock.Center())), kHair);
    EXPECT_EQ(game.SeenAt(besidePhoto), kBlue);

    // Both parts of the pull are scaled by the width: on a screen 1000 pixels wide it is 150 to
    // the right and 120 down.
    const Vec2 grip = game.OnHair(cap.Center()),
               pull = Vec2{0.15f, -0.12f} * static_cast<float>(Screen::Width());
    game.Drag(grip, grip + pull);
    game.Step();
    EXPECT_LT(glm::distance(game.OnHair(cap.Center()), grip + pull), 1);
    game.Wheel(middle, -2);
    EXPECT_LT(game.Haircut().HairObj->GetTransform().localScale.x, 0.95f);
    // With `true` the wheel turns the hair. The sideways part of its up direction is the sine of
    // the angle, so 0.9 means at least about 64 degrees, either way.
    game.Wheel(middle, 18, true);
    EXPECT_GT(std::abs(game.Haircut().HairObj->GetTransform().Up().x), 0.9f);

    game.Continue();
    EXPECT_FALSE(game.IsShown("RotateLeft"));
    game.Take("Scissors", 2);
    const Vec2 tip{0.28f, 0.35f};
    // The hair has been moved, shrunk and turned, so the stroke goes through OnHair to meet the
    // lock at height 0.55. The tip at 0.35 leaves the picture at once, but its falling piece
    // covers the photo for a while.
    game.Drag(game.OnHair({0.2f, 0.55f}), game.OnHair({0.4f, 0.55f}));
    EXPECT_EQ(game.HairAt(tip).a, 0);
    EXPECT_EQ(game.HairAt({0.28f, 0.62f}), kHair);
    EXPECT_EQ(game.SeenAt(game.OnHair(tip)), kHair) << "the lock starts from where it hung";
    game.Wait(1.5f);
    EXPECT_EQ(game.SeenAt(game.OnHair(tip)), kGreen);

    game.Tap("TopBar/Back");
    EXPECT_TRUE(game.Pages().HairParticleSystem->ActiveHairPieces.empty());
}

TEST(SelfieJourney, BothStepsLeadBackAndANewSelfieStartsEmpty) {
    Sitter game;
    game.StartSelfie();
    // Right of and below the middle, clear of the blue quarter, so it shows the photo's main
    // colour.
    const Vec2 cheek = game.OnScreen({0.55f, 0.45f});
    game.Drop(game.MakePhoto("first.png", kGreen));
    game.Continue();
    game.Tap("HairStyles/AfroFemale");

    game.PressKey(Key::Escape);
    game.Step(5);
    EXPECT_TRUE(game.IsShown("PhotoStep"));
    EXPECT_EQ(game.SeenAt(cheek), kGreen);
    game.Tap("SelfieBottomBar/AnotherPhoto");
    game.WaitUntilShown("ImagePicker");
    game.PressKey(Key::Escape);
    game.Step(3);
    EXPECT_FALSE(game.IsShown("ImagePicker"));
    EXPECT_TRUE(game.CanContinue());

    game.Tap("CutHairPage/Back");
    game.WaitForScreen(ScreenType::ChooseCharacter);
    // A photo dropped outside the selfie must not turn up in the next one.
    game.Drop(game.MakePhoto("unwanted.png", kRed));
    game.Wait(7);
    game.Tap("SelectionPage/Selfie");
    game.WaitForScreen(ScreenType::CutHair);
    EXPECT_FALSE(game.CanContinue());

    // Calls the handler directly, not through Drop, so that the wait below can also check that the
    // first photo does not show before the second arrives.
    Application::OnFileDropped()(game.MakePhoto("second.png", kRed).string());
    game.WaitUntil([&] {
        const Color32 seen = game.SeenAt(cheek);
        EXPECT_NE(seen, kGreen);
        return seen == kRed;
    });
}

TEST(SelfieJourney, WhatIsNoPhotoIsReportedAndChangesNothing) {
    Sitter game;
    game.StartSelfie();
    const auto notes = game.DataFolder() / "notes.jpg";
    platform::ReplaceFile(notes, platform::AsBytes("no picture"));
    game.Drop(notes);
    EXPECT_TRUE(game.ShowsText("Camera Error"));
    EXPECT_FALSE(game.CanContinue());

    // A folder that already has the file's name makes storing the photo fail.
    std::filesystem::create_directories(platform::Get<platform::Folders>().temporaryCache / "selfie.png");
    game.Drop(game.MakePhoto("me.png", kGreen));
    EXPECT_TRUE(game.ShowsText("could not be stored"));
    EXPECT_FALSE(game.CanContinue());
}

TEST(SelfieJourney, TwistsFollowTheFingersAndOnlyTheShownHairTurns) {
    Sitter game;
    game.StartSelfie();
    game.Drop(game.MakePhoto("me.png", kGreen));
    // Both arms are 80 long, as 64² + 48² = 80², so the fingers twist without pinching. The sine
    // of the angle is 48 / 80 = 0.6, and an anticlockwise turn leans the up direction to x = -0.6.
    const Vec2 middle = game.OnScreen({0.5f, 0.5f}), arm{80, 0}, turnedArm{64, 48};
    const auto twistAnticlockwise = [&] {
        game.Press(middle + arm, 1);
        game.Press(middle - arm, 2);
        game.Step(2);
        game.MoveTo(middle + turnedArm, 1);
        game.MoveTo(middle - turnedArm, 2);
        game.Step();
        game.Release(middle + turnedArm, 1);
        game.Release(middle - turnedArm, 2);
        game.Step(2);
    };
    const CharacterInfo& selfie = *game.Haircut().characterTypeToInfo.at(CharacterType::Selfie);

    twistAnticlockwise();
    EXPECT_NEAR(game.Haircut().SkinObj->GetTransform().Up().x, -0.6f, 0.01f);
    // The photo's turn is kept for both sides, while the hair's turn below changes the front only.
    EXPECT_EQ(selfie.Back.SkinRotation, selfie.Front.SkinRotation);
    game.Wheel(middle, -60);
    EXPECT_GT(selfie.Front.SkinScale.x, 0);

    game.Continue();
    twistAnticlockwise();
    EXPECT_NEAR(game.Haircut().HairObj->GetTransform().Up().x, -0.6f, 0.01f);
    EXPECT_EQ(selfie.Back.HairRotation, 0);

    const Vec2 offset = selfie.Front.HairOffset;
    // A drag that begins on the list of styles must leave the hair where it is.
    game.Drag(game.CenterOf(game.Find("HairStyles")), middle);
    EXPECT_EQ(selfie.Front.HairOffset, offset);
}

/// Its first frame is a placeholder, and the others are white.
class SlowCamera : public platform::DeviceCamera {
public:
    int framesTaken = 0;
    bool running = false;

    std::vector<std::string> Devices() const override { return {"front"}; }
    std::unique_ptr<platform::CameraStream> Open(const std::string&, Format) override {
        return std::make_unique<Stream>(*this);
    }

private:
    struct Stream : platform::CameraStream {
        // `running` follows the stream's life, so false at the end means the game has let go of
        // it.
        explicit Stream(SlowCamera& camera) : camera(camera) { camera.running = true; }
        ~Stream() override { camera.running = false; }

        platform::CameraFrame CurrentFrame() override {
            // Only the first call finds a count of 0. Both sizes are filled with the same bytes,
            // so the side alone tells the placeholder apart.
            const int side = camera.framesTaken++ == 0 ? 100 : 101;
            return {side, side, std::vector<std::uint8_t>(side * side * 4, 255)};
        }

        SlowCamera& camera;
    };
};

TEST(SelfieJourney, TheDevelopmentEnvironmentTakesThePhotoWithACamera) {
    SlowCamera* camera = nullptr;
    Sitter game({.development = true, .provide = [&](platform::Services& services) {
                     camera = &services.Provide<platform::DeviceCamera, SlowCamera>();
                 }});
    game.StartSelfie();
    game.WaitUntil([&] { return camera->framesTaken == 1; });
    game.Step();
    EXPECT_FALSE(game.CanContinue());

    game.Wait(2);
    // One placeholder and one real frame: after that, no more are asked for.
    EXPECT_EQ(camera->framesTaken, 2);
    EXPECT_EQ(game.SeenAt(game.OnScreen({0.5f, 0.5f})), (Color32{255, 255, 255, 255}));
    game.Continue();
    EXPECT_FALSE(camera->running);
}

} // namespace
