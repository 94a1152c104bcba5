/*
 * Exercises small engine helpers: a singleton component, a debug camera, pixel conversion, render
 * overrides and shared wait objects. Tests that need a scene, input or services start a harness of
 * their own, while the pixel and wait tests call the helpers directly. Several checks fill a
 * target with a known colour or value first, so that a missing write or an unwanted one shows up.
 */
#include "foundation/ColorARGB32.h"
#include "foundation/DebugCameraBehaviour.h"
#include "foundation/LegacySystemToggleManager.h"
#include "foundation/PixelArrayExtensions.h"
#include "foundation/RenderUtilities.h"
#include "foundation/TextureHelperClass.h"
#include "foundation/WaitForSecondsLibrary.h"
#include "platform/clock/ManualClock.h"
#include "platform/files/Folders.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(SingletonComponent, MakesOneFallbackAndSearchesAgainOnceItIsGone) {
    using Switch = Trimvale::LegacySystemToggleManager;
    support::Harness harness;
    EXPECT_TRUE(Switch::IsNull());
    // Asking for the state makes the fallback object, which the next line finds by name. IsNull
    // above had to answer without making one.
    EXPECT_FALSE(Switch::IsLegacySystem());
    SceneObject& fallback = harness.Find("LegacySystemToggleManagerSingleton");
    Switch::Toggle();
    EXPECT_FALSE(fallback.IsActive());

    auto& newer = Scenes::CreateRoot("Newer").Add<Switch>();
    EXPECT_EQ(&Switch::instance(), &newer);
    fallback.SetActive(true);
    newer.Owner().Destroy();
    // Destroy takes effect during a step, so the instance is still there until this has run.
    harness.Step();
    EXPECT_FALSE(Switch::Exists());
    // Exists reported nothing, but this access searches the scene and finds the old fallback
    // instead of making a second object.
    EXPECT_EQ(&Switch::instance().Owner(), &fallback);
}

TEST(DebugCamera, TakesScreenshotsInDevelopmentOnly) {
    for (const bool development : {true, false}) {
        // Built anew in each round, so that nothing from the development run carries over to the
        // other.
        support::Harness harness({.size = {120, 160}, .development = development});
        Scenes::CreateRoot("Debug").Add<Trimvale::DebugCameraBehaviour>();
        // The screenshot is named after the clock, so a fixed time gives a file name that the test
        // can predict.
        harness.Clock().Set({});
        Input::Post(input::KeyChange{Key::S, true});
        harness.App().Step(0);
        const auto folder = platform::Get<platform::Folders>().persistentData;
        EXPECT_EQ(exists(folder / "116444736000000000.png"), development);
        EXPECT_EQ(harness.IsShown("Debug"), development);
    }
}

TEST(PixelHelpers, ConvertArgbAndWriteNothingWhenTheyFail) {
    Texture argb(3, 1, PixelFormat::ARGB32);
    // The bytes stand in the order alpha, red, green, blue. Converted, alpha moves to the end: 22
    // 33 44 11.
    PixelArrayExtensions::FlushArray(argb.EditPixels<ColorARGB32>(), {0x11, 0x22, 0x33, 0x44});
    const Color32 expected{0x22, 0x33, 0x44, 0x11};
    EXPECT_EQ(HLV::TextureHelperClass::ChangeFormat(argb, PixelFormat::RGBA32)->RawPixels<Color32>()[2],
              expected);

    const auto raw = argb.RawPixels<Color32>();
    // The source has three pixels. One target is two short, which is the number in the message
    // below, and the other has one to spare.
    std::vector<Color32> tooShort(1), longer(4);
    const auto convert = [&](auto& to, PixelFormat from) {
        PixelArrayExtensions::CopyChangeFormat(raw, to, from, PixelFormat::RGBA32);
    };
    EXPECT_THAT([&] { convert(tooShort, PixelFormat::ARGB32); },
                ThrowsMessage<std::out_of_range>(StrEq("array is shorter than nativeArray by 2")));
    EXPECT_THAT([&] { PixelArrayExtensions::CopyToFast(raw, &tooShort); },
                ThrowsMessage<std::out_of_range>(StrEq("array is shorter than nativeArray")));
    EXPECT_THAT([&] { PixelArrayExtensions::CopyFromFast(std::span(longer), nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("array is null")));
    // A conversion from this format doesn't throw but leaves the target untouched, as the check of
    // the first element shows.
    convert(longer, PixelFormat::BGRA32);
    EXPECT_EQ(tooShort[0], Color32{});
    EXPECT_EQ(longer[0], Color32{});
    convert(longer, PixelFormat::ARGB32);
    // Three pixels are written and the spare fourth keeps its default.
    EXPECT_THAT(longer, testing::ElementsAre(expected, expected, expected, Color32{}));
}

TEST(RenderUtilities, KeepOtherOverridesAndTheActiveTarget) {
    using HLV::RenderUtilities;
    support::Harness harness;
    MeshRenderer first, second;
    RenderUtilities::SetPropertyBlockColor(first, Color::White());
    RenderUtilities::SetPropertyBlockTexture(second, std::make_shared<Texture>());
    RenderUtilities::SetPropertyBlockTexture(first, std::make_shared<Texture>());
    // Setting a texture afterwards must not drop the colour that was set before it.
    EXPECT_EQ(RenderUtilities::PropertyBlockColor(first), Color::White());
    EXPECT_FALSE(second.overrides.Has("_Color"));

    const auto target = std::make_shared<RenderTexture>(2, 2);
    RenderTexture::SetActive(target);
    // Made white first, so that the later clearing has something to remove.
    RenderTexture::ClearActive(Color::White());
    RenderTexture::SetActive(nullptr);
    // Has to make the target active for its work at most for a while: the active target must be
    // null again afterwards.
    RenderUtilities::ClearOutRenderTexture(target);
    EXPECT_EQ(RenderTexture::Active(), nullptr);
    Texture picture(1, 1);
    // White beforehand, so a zero pixel can only come from reading the target.
    picture.Fill(Color::White());
    RenderTexture::SetActive(target);
    RenderTexture::ReadActive({0, 0, 1, 1}, picture);
    EXPECT_EQ(picture.GetPixel32(0, 0), Color32{});
}

TEST(WaitForSecondsLibrary, SharesOneObjectForEachValue) {
    using Library = HLV::WaitForSecondsLibrary;
    const WaitForSeconds& half = Library::GetWaitForSeconds(0.5f);
    EXPECT_NE(&Library::GetWaitForSeconds(0.50001f), &half);
    // Looked up again after another value was added, so the first reference must have stayed
    // valid.
    EXPECT_EQ(&Library::GetWaitForSeconds(0.5f), &half);
    EXPECT_EQ(Library::GetWaitForSecondsFrame(90).seconds, 1.f / 90);
}
