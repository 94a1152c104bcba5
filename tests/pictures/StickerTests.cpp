/*
 * Drives stickers with fingers, mouse and wheel, and checks dragging, pinching, twisting, the bin
 * and its coin, and which side shows which sticker. The fixture places one sticker on the front
 * and keeps its starting centre; gestures are given in screen pixels and their effect is read back
 * from the sticker's rectangle. The last test checks at three window sizes that a sticker is
 * clipped below the top bar on the screen but not in the pictures, for which it consults the list
 * of what is drawn.
 */
#include "accounts/StoredKeys.h"
#include "engine/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SceneView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "pictures/stickers/SelectSticker.h"
#include "platform/settings/StoredSettings.h"
#include "support/game/Photographer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A finger keeps its number from press to release. Calls without a number act as the mouse.
constexpr std::int64_t kFirst = 1, kSecond = 2, kThird = 3;

// Brings the angle into the range around zero: 350 degrees becomes -10, so a small twist either
// way reads as small.
float Turned(const LayoutRect& rect) {
    const float z = EulerAngles(rect.localRotation).z;
    return z > 180 ? z - 360 : z;
}

/// A customer with a sticker placed on the front, and the sticker list open.
struct Stickers : testing::Test {
    Stickers() {
        game.Seat(CharacterType::WhiteMale);
        sticker = &game.PlaceSticker(4);
        rect = &sticker->GetRect();
        at = game.CenterOf(*sticker);
    }

    Vec2 Where() const { return game.CenterOf(*sticker); }
    float Scale() const { return rect->localScale.x; }
    /// Two fingers land either side of `middle`, `apart` pixels from each other at `degrees`, and move in one
    /// frame to `nowApart` at `nowDegrees`.
    void Spread(Vec2 middle, float apart, float degrees, float nowApart, float nowDegrees) {
        // The offset from the middle to one finger, half the distance long: 40 pixels at 0 degrees
        // gives (20, 0), so the fingers land 20 pixels to either side.
        const auto arm = [](float length, float angle) {
            return Vec2{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))} * (length / 2);
        };
        game.Press(middle - arm(apart, degrees), kFirst);
        game.Press(middle + arm(apart, degrees), kSecond);
        // Both fingers need a frame on the sticker before they move, or there would be no starting
        // distance and angle to compare with.
        game.Step();
        game.MoveTo(middle - arm(nowApart, nowDegrees), kFirst);
        game.MoveTo(middle + arm(nowApart, nowDegrees), kSecond);
        game.Step();
        game.Release(middle - arm(nowApart, nowDegrees), kFirst);
        game.Release(middle + arm(nowApart, nowDegrees), kSecond);
        game.Step();
    }

    support::Photographer game;
    // Plain pointers, not to be followed once the sticker has been binned or the customer left.
    // The bin test relies on `at` alone for this sticker.
    SceneObject* sticker = nullptr;
    LayoutRect* rect = nullptr;
    Vec2 at;
};

TEST_F(Stickers, APlacedOneIsTaggedWithItsSideAndNamedByNumber) {
    EXPECT_EQ(sticker->name, "4");
    EXPECT_EQ(sticker->tag, "Front");
    const Vec2 button = game.CenterOf(game.Find("StickerScroll/Sticker4"));
    EXPECT_GT(at.y, button.y) << "it comes out above its button";
    game.SaveFrame("sticker-placed");
}

TEST_F(Stickers, AFingerDragsOnlyOnceItHasRestedAndTheMouseAtOnce) {
    const Vec2 there = at + Vec2{-60, 120};
    game.Press(at, kFirst);
    game.Step(2);
    game.MoveTo(there, kFirst);
    game.Step();
    game.Release(there, kFirst);
    game.Step();
    EXPECT_LT(glm::distance(Where(), at), 1) << "held for less than 0.15 s";
    game.TapAt(at);
    EXPECT_LT(glm::distance(Where(), at), 1);

    game.Press(at, kFirst);
    // Longer than the 0.15 s of rest that a finger needs, unlike the two frames above.
    game.Wait(0.2f);
    game.MoveTo(there, kFirst);
    game.Step();
    game.Release(there, kFirst);
    game.Step();
    EXPECT_LT(glm::distance(Where(), there), 1);

    game.Press(there);
    game.Step();
    game.MoveTo(at);
    game.Step();
    EXPECT_LT(glm::distance(Where(), at), 1) << "the mouse needs no rest";
    game.Release(at);
    game.Step();

    // With the list closed the sticker stays put, and the hair beneath it can be cut.
    game.Tap("CloseTools");
    game.Drag(at, there);
    EXPECT_LT(glm::distance(Where(), at), 1);
}

TEST_F(Stickers, TwoFingersOnItPinchAndTwistItWithinLimits) {
    // The scale grows by 0.01 for each pixel the fingers part, not by the ratio of the distances:
    // 90 - 40 = 50 pixels turns 1 into 1.5.
    Spread(at, 40, 0, 90, 0);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
    EXPECT_EQ(rect->localScale.z, 1);
    // The distance stays at 60, so only the angle changes.
    Spread(at, 60, 0, 60, 30);
    EXPECT_NEAR(Turned(*rect), 30, 0.1f);

    // Another 50 pixels would give 4.3, which is held at 4. Below, 20 pixels less would give 0.15,
    // which is held at 0.3.
    rect->localScale = {3.8f, 3.8f, 1};
    Spread(at, 40, 0, 90, 0);
    EXPECT_EQ(Scale(), 4);
    rect->localScale = {0.35f, 0.35f, 1};
    Spread(at, 40, 0, 20, 0);
    EXPECT_NEAR(Scale(), 0.3f, 1e-6f);

    // Fingers that did not land on it leave it alone, and a third finger counts for nothing.
    rect->localScale = Vec3{1};
    Spread(at + Vec2{0, 300}, 40, 0, 90, 0);
    EXPECT_EQ(Scale(), 1);
    game.Press(at + Vec2{-10, 0}, kFirst);
    game.Press(at + Vec2{10, 0}, kSecond);
    // Lands before the first two have moved, so it could disturb their pinch if it were counted.
    game.Press(at + Vec2{0, 200}, kThird);
    game.Step();
    game.MoveTo(at + Vec2{100, 200}, kThird);
    game.Step();
    EXPECT_EQ(Scale(), 1);
    // From 20 to 70 pixels apart is again 50 more, and so 1.5, wherever the third finger has gone.
    game.MoveTo(at + Vec2{-35, 0}, kFirst);
    game.MoveTo(at + Vec2{35, 0}, kSecond);
    game.Step();
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
}

TEST_F(Stickers, OnTheDesktopTheWheelPinchesAndTwistsTheHeldSticker) {
    // The wheel acts on the sticker being held, so the button stays down until both turns of the
    // wheel are done.
    game.Press(at);
    game.Step();
    game.Wheel(at, 2);
    EXPECT_GT(Scale(), 1.1f);
    const float scale = Scale();
    // With the last argument set the wheel twists, and the scale has to stay nearly as it was.
    game.Wheel(at, 3, true);
    EXPECT_GT(std::abs(Turned(*rect)), 5);
    EXPECT_NEAR(Scale(), scale, 0.02f);
    game.Release(at);
    game.Step();
    EXPECT_LT(glm::distance(Where(), at), 1);
}

TEST_F(Stickers, TheBinPaysOneCoinEachAndEveryStickerStaysOnItsSide) {
    auto& settings = platform::Get<platform::StoredSettings>();
    settings.SetInt(accounts::key::kCoin, 7);
    game.PlaceSticker(9);
    EXPECT_EQ(settings.GetInt(accounts::key::kCoin), 7) << "stickers cost nothing";
    ASSERT_TRUE(game.IsShown("Bin"));
    game.Drag(at, game.CenterOf(game.Find("Bin")));
    game.Step();
    // Binning empties the slot without closing the gap, so the second sticker is still at index 1.
    EXPECT_FALSE(SelectSticker::instance->AllTattoo[0]) << "binned";
    EXPECT_EQ(settings.GetInt(accounts::key::kCoin), 8);
    EXPECT_EQ(game.Haircut().CoinsCount->text, "8");
    SceneObject& second = *SelectSticker::instance->AllTattoo[1];
    game.Drag(game.CenterOf(second), game.CenterOf(game.Find("Bin")));
    game.Step();
    EXPECT_EQ(settings.GetInt(accounts::key::kCoin), 9);

    // A handle and not a reference, because it turns false when its object goes, which the last
    // check asks about.
    const Handle<SceneObject> front{game.PlaceSticker(1)};
    game.Tap("CloseTools");
    // Two turns lead from the front to the back, and two more lead round to the front again.
    game.Turn();
    game.Turn();
    SceneObject& back = game.PlaceSticker(2);
    EXPECT_EQ(back.tag, "Back");
    EXPECT_FALSE(front->IsActiveSelf());
    game.Tap("CloseTools");
    game.Turn();
    EXPECT_FALSE(back.IsActiveSelf());
    game.Turn();
    EXPECT_TRUE(front->IsActiveSelf());

    game.Leave();
    EXPECT_TRUE(SelectSticker::instance->AllTattoo.empty());
    EXPECT_FALSE(front) << "leaving takes every sticker away";
}

/// The part of the object's box that is drawn on the screen, after whatever clips it.
Rect ShownPart(const SceneObject& object) {
    // Finds the object by address among the drawn items and cuts its box to the clip in force
    // there. An object that is not drawn gives an empty rectangle.
    for (const ViewItem& item : CollectScreenView())
        if (&item.drawable->Owner() == &object)
            return item.context.clip.ClippedTo(item.context.PixelBounds(object.GetRect().LocalRect()));
    return {};
}

/// By more than rounding.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kRounding = 0.01f;
    const Rect overlap = a.ClippedTo(b);
    return overlap.width > kRounding && overlap.height > kRounding;
}

TEST(StickersOnTheScreen, StayUnderTheTopBarThroughZoomAndPanYetShowWholeInTheShots) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{1200, 1600}}) {
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        support::Photographer game({.size = size});
        game.Seat(CharacterType::WhiteFemale);
        SceneObject& crown = game.PlaceSticker(2, {0.5f, 0.85f});
        // Enlarged so that its box reaches up among the bar's controls, where the clipping
        // matters.
        crown.GetRect().localScale = {2.5f, 2.5f, 1};
        const auto expectClear = [&](std::string_view when) {
            game.Step();
            const Rect shown = ShownPart(crown);
            EXPECT_FALSE(shown.IsEmpty()) << at << " " << when;
            bool reachesUp = false;
            for (const char* control :
                 {"TopBar/Back", "Stopwatch", "CoinForTatto", "Hand", "ZoomOut", "ZoomIn"}) {
                const Rect bounds = ScreenRect(game.Find(control).GetRect());
                // Uses the whole box, not the shown part: if it reached no control, the checks for
                // overlap would pass without any clipping. Reaching one control is enough, and the
                // first placement is excused.
                reachesUp |= Overlap(ScreenRect(crown.GetRect()), bounds);
                EXPECT_FALSE(Overlap(shown, bounds)) << at << " " << when << ": over " << control;
            }
            EXPECT_TRUE(reachesUp || when == "placed")
                << at << " " << when << ": it should reach into the bar";
            game.SaveFrame(fmt::format("stickers-under-the-bar-{}-{}", when, at));
        };
        expectClear("placed");

        // The clipped top of the sticker is in the front's after-picture.
        const Rect shown = ShownPart(crown);
        // A point 12 pixels above the visible top, so inside the clipped part. It is kept in world
        // coordinates because the photo camera frames the scene differently, and worked out before
        // Finish, while the editing view still stands.
        const Vec3 hidden =
            game.Pages().Camera->ScreenToWorldPoint({shown.Center().x, shown.Max().y + 12, 0});
        game.Finish();
        const Vec2i pixel{Vec2{game.Pages().PhotoCam->WorldToScreenPoint(hidden)}};
        const Texture& before = *game.Haircut().BeforePhotoCamTex.at(SideType::Front);
        const Texture& after = *game.Haircut().AfterPhotoCamTex.at(SideType::Front);
        // On some screens the point lies above the top of the picture, and there is no pixel to
        // compare. The 3:4 window may not take that way out, so the comparison is made there at
        // least.
        if (pixel.y < after.Height()) {
            // The before-pictures were taken before the sticker was placed, so a clear difference
            // in colour at this pixel means that the sticker is in the after-picture.
            EXPECT_GT(
                support::Distance(after.GetPixel32(pixel.x, pixel.y), before.GetPixel32(pixel.x, pixel.y)),
                60)
                << at;
        } else {
            EXPECT_NE(at, "1200x1600") << "on a 3:4 screen the picture reaches above the bar's controls";
        }
        game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
        game.Take("Sticker");

        game.Hold("ZoomIn", 1);
        expectClear("zoomed");
        game.Tap("Hand");
        const Vec2 screen = Screen::Size();
        // Given as fractions of the screen, so the pan is alike at every size: a quarter of the
        // width to the left and a tenth of the height up.
        game.Drag(screen * Vec2{0.6f, 0.35f}, screen * Vec2{0.35f, 0.45f});
        expectClear("panned");
        // Being clipped from sight is not enough: the enlarged sticker must not take taps meant
        // for the bar either.
        EXPECT_TRUE(game.CanTap(game.Find("TopBar/Back")));
    }
}

} // namespace
