/*
 * Drives the haircut page through simulated fingers and buttons, then reads the result from the
 * page's own objects. Tests start from the shared fixture's game, act by pressing, turning or
 * waiting, and compare live fields such as the zoom, the side or the polygon with what the act
 * should have left. Many checks need the earlier lines of their test, because zoom, tool,
 * wallpaper and clock carry over from one step to the next.
 */
#include "Fixtures.h"

#include "engine/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "haircut/CountUp.h"
#include "haircut/view/CharacterScaleUp.h"

#include <algorithm>

using namespace engine;

namespace {

using HaircutPage = PlainHair;

TEST_F(HaircutPage, ZoomStopsAtItsLimitsAndWhenTheFingerLeavesTheButton) {
    const RectScaleWithScreen& view = *game.Pages().CharacterScaleUp->RectScaleWithScreen;
    game.Hold("ZoomIn", 8);
    // The last zoom step may pass the limit a little, so the check takes a narrow band beyond 15
    // here and beyond 0.2 below, not an exact value.
    EXPECT_TRUE(view.scaleMultiplier >= 15 && view.scaleMultiplier < 15.21f) << view.scaleMultiplier;
    game.Hold("ZoomOut", 12);
    EXPECT_TRUE(view.scaleMultiplier <= 0.2f && view.scaleMultiplier > 0.197f) << view.scaleMultiplier;
    game.SaveFrame("zoomed-out");

    // The finger goes down on the button and is never lifted, only moved away, so leaving the
    // button is the one thing that can stop the zoom.
    game.Press(game.CenterOf(game.Find("ZoomIn")));
    game.Step(5);
    game.MoveTo(game.OnScreen({0.5f, 0.5f}));
    game.Step();
    const float reached = view.scaleMultiplier;
    game.Step(5);
    // Proves that the zoom had left its lower limit; without it the next check would also pass if
    // the press had done nothing.
    EXPECT_GT(reached, 0.2f);
    EXPECT_EQ(view.scaleMultiplier, reached);
}

TEST_F(HaircutPage, PanningHasBoundsKeepsItsPlaceInAZoomAndEndsWithASize) {
    const RectScaleWithScreen& view = *game.Pages().CharacterScaleUp->RectScaleWithScreen;
    const Vec2 screen = Screen::Size();
    game.Take("Scissors");
    game.Tap("Hand");
    for (int drag = 0; drag < 4; ++drag)
        game.Drag(screen * 0.8f, screen * 0.3f);
    const float width = view.GetRect().Size().x;
    // Both bounds come from the width, the vertical one too: about 2.22 widths sideways and 3.33
    // widths down.
    EXPECT_NEAR(view.offset.x, -width / 0.45f, 0.1f);
    EXPECT_NEAR(view.offset.y, -width / 0.3f, 0.1f);

    // Dividing by the scale factor gives the place on the unscaled character, which has to stay
    // the same while offset and factor both change.
    const float panned = view.offset.x / view.scaleFactor;
    game.Hold("ZoomOut", 1);
    EXPECT_NEAR(view.offset.x / view.scaleFactor, panned, 0.1f);

    game.Tap("Size2");
    EXPECT_FALSE(haircut.IsMovingHand);
}

TEST_F(HaircutPage, TurningWrapsRoundIgnoresHastyTapsAndFindsTheFrontAgain) {
    game.Turn("RotateLeft");
    // This tap comes straight after a turn and must be dropped, or the side would no longer be
    // Left.
    game.Tap("RotateLeft");
    EXPECT_EQ(haircut.EditorSide, SideType::Left);
    game.Turn("RotateRight");
    EXPECT_EQ(haircut.EditorSide, SideType::Front);

    game.Turn("RotateLeft");
    haircut.RotateTOFront();
    game.Wait(2.5f);
    EXPECT_EQ(haircut.CurrentSide, SideType::Front);
    game.Turn();
    game.Wait(1);
    EXPECT_EQ(haircut.CurrentSide, SideType::Right);
}

TEST_F(HaircutPage, AnEditedRecordIsAppliedOnceAndKeepsTheCut) {
    game.Take("Scissors");
    game.TapAt(game.OnScreen({0.5f, 0.6f}));
    CharacterInfo& record = *haircut.characterTypeToInfo.at(kCustomer);
    // Copied before the edits, since the path it comes from belongs to the record that the game
    // goes on using.
    const Vec2 corner = record.Front.HairFallsPath->front();

    record.Front.HairOffset = {0.25f, 0};
    game.Step();
    EXPECT_EQ(haircut.HairObj->GetTransform().LocalPosition().x, 0.25f);
    EXPECT_EQ(haircut.HairFallsPolygon->GetTransform().LocalPosition().x, 0.25f);
    EXPECT_EQ(game.HairAt({0.5f, 0.6f}).a, 0);

    // An adjustment of 2 moves the points by 0.2. Four frames pass, so applying it on each of them
    // would give 0.8.
    record.adjustAllPolygonPoints = {2, 0};
    game.Step(4);
    EXPECT_FLOAT_EQ(haircut.HairFallsPolygon->GetPath(0).front().x, corner.x + 0.2f);

    // Spoils the side that is not in view; the turn then builds the polygon from it, and a path of
    // three points is replaced by one of eight.
    record.Right.HairFallsPath->pop_back();
    game.Turn();
    EXPECT_EQ(haircut.HairFallsPolygon->GetPath(0).size(), 8u) << "a triangle gives way to the default";
}

TEST_F(HaircutPage, ExpressionsComeAndGoOnTheFrontAlone) {
    const auto shown = [&] {
        return std::ranges::count_if(haircut.ExpressionObjs,
                                     [](auto& overlay) { return overlay->IsActive(); });
    };
    // The limits bracket the timing: an expression stays for at least 1.9 seconds and is gone
    // within another 1.8, then none follows for 9.8.
    game.WaitUntil([&] { return shown() == 0; }, 3.6f);
    game.WaitUntil([&] { return shown() == 1; }, 33);
    game.SaveFrame("expression");
    game.Wait(1.9f);
    EXPECT_EQ(shown(), 1);
    game.WaitUntil([&] { return shown() == 0; }, 1.8f);
    game.Wait(9.8f);
    EXPECT_EQ(shown(), 0);

    // Covers two rules with one count: a turn hides the overlay that is showing, and a request
    // made on a side shows none.
    haircut.ShowExpression(0);
    game.Turn();
    haircut.ShowExpression(0);
    EXPECT_EQ(shown(), 0);
}

TEST_F(HaircutPage, TheStopwatchRunsFromTheFirstTool) {
    game.Wait(2);
    EXPECT_EQ(game.TextOf("Stopwatch"), "00:00:00");
    game.Take("Comb");
    game.Wait(2);
    game.Take("Razor");
    EXPECT_EQ(game.TextOf("Stopwatch"), "00:00:02");
    // Moving the start back by 3723 seconds, which is 1:02:03, on top of the 2 already run gives
    // 01:02:05.
    game.Pages().CountUp->StartTime -= 3723;
    game.Step();
    EXPECT_EQ(game.TextOf("Stopwatch"), "01:02:05");
}

TEST_F(HaircutPage, TheWallpaperShowsWhileLookedAtOrOnceChosenUntilTheNextCustomer) {
    const Image& wallpaper = *haircut.WallpaperImage;
    game.Take("Wallpaper");
    EXPECT_TRUE(wallpaper.IsLive());
    // Closing the tools without a choice takes the preview away; the choice of a picture further
    // down is what makes it stay.
    game.Tap("CloseTools");
    EXPECT_FALSE(wallpaper.IsLive());

    game.Take("Wallpaper");
    game.Tap("Wallpaper3");
    game.SaveFrame("wallpapers");
    game.Take("Scissors");
    EXPECT_FALSE(game.IsShown("BGColor"));
    EXPECT_TRUE(wallpaper.IsLive());
    EXPECT_EQ(wallpaper.sprite.texture, Assets::GetTexture("wallpapers/3.png"));

    game.Take("Sticker");
    game.Leave();
    game.Seat(kCustomer);
    EXPECT_FALSE(wallpaper.IsLive());
    EXPECT_FALSE(game.IsShown("CoinForTatto"));
}

TEST_F(HaircutPage, TheTopBarsButtonsKeepApartOnEveryScreen) {
    constexpr std::string_view kLeftToRight[] = {"TopBar/Back", "Stopwatch", "Hand", "ZoomOut", "ZoomIn"};
    for (const Vec2i& size : {Vec2i{540, 960}, {1080, 2400}, {1200, 1600}, {900, 1200}}) {
        SCOPED_TRACE(size.x);
        game.Resize(size);
        game.Step(3);
        const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        for (size_t i = 0; i < std::size(kLeftToRight); ++i) {
            const Rect area = ScreenRect(game.Find(kLeftToRight[i]).GetRect());
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max())) << kLeftToRight[i];
            if (i == 0)
                continue;
            // The gap runs from the left neighbour's right edge, so overlapping buttons give a
            // negative gap and fail as well. A button 80 pixels high needs 8 after Back and 20
            // elsewhere.
            const Rect before = ScreenRect(game.Find(kLeftToRight[i - 1]).GetRect());
            // A clear gap between the round buttons, which the shop's lamps behind the bar cannot bridge.
            const float least = i == 1 ? 0.1f : 0.25f;
            EXPECT_GE(area.x - before.Max().x, least * area.height)
                << kLeftToRight[i - 1] << " and " << kLeftToRight[i] << " nearly touch";
        }
        game.SaveFrame("top-bar-" + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

} // namespace
