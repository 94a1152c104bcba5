/*
 * Exercises the tools on hair and whiskers by taking one, stroking or tapping the head, and
 * reading pixels back at fixed spots. The other results come from the brush, the cursor, the sound
 * source and the stored count of strokes. Undo serves as a subject of its own and as the way to
 * get whole hair back between the cases of a loop. The last test runs two games over one data
 * folder to see that settings last.
 */
#include "Fixtures.h"

#include "engine/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "haircut/tools/ToolCursor.h"
#include "haircut/tools/Vexl_HoldToRaycastSubstep.h"
#include "haircut/view/CharacterScaleUp.h"
#include "painting/Vexl_Painter.h"
#include "platform/settings/StoredSettings.h"
#include "shell/ToggleButton.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

using Tools = PlainHair;

// All three lie on one row, so a stroke from left to right passes through the middle.
const Vec2 kLeft{0.3f, 0.6f}, kMiddle{0.5f, 0.6f}, kRight{0.7f, 0.6f};

// Grows when a stroke ends, not when it begins, as the two-finger test shows.
int DrawnCount() {
    return platform::Get<platform::StoredSettings>().GetInt("DrawnCount");
}

TEST_F(Tools, EachHasItsOwnEffectOnHairAndWhiskers) {
    enum Effect { Kept, Thinned, Gone };
    // Sorts by alpha alone: 255 is untouched, 1 to 254 is thinned and 0 is cut away.
    const auto effect = [](Color32 pixel) { return pixel.a == 255 ? Kept : pixel.a > 0 ? Thinned : Gone; };
    const std::tuple<const char*, Effect, Effect> cases[] = {{"Scissors", Gone, Kept},
                                                             {"Clippers", Gone, Kept},
                                                             {"Fade", Thinned, Thinned},
                                                             {"Razor", Gone, Gone},
                                                             {"Comb", Thinned, Kept}};
    for (const auto& [tool, onHair, onWhiskers] : cases) {
        SCOPED_TRACE(tool);
        game.Take(tool);
        game.Stroke(kLeft, kRight);
        EXPECT_EQ(effect(game.HairAt(kMiddle)), onHair);
        EXPECT_EQ(effect(game.WhiskersAt(kMiddle)), onWhiskers);
        EXPECT_EQ(game.HairAt({0.5f, 0.8f}), kBrown);
        game.Tap("Undo");
        // Stops the test if undo fails, since the next tool would then start on damaged hair and
        // its result would mean nothing.
        ASSERT_EQ(game.WhiskersAt(kMiddle), kBrown);
    }
}

TEST_F(Tools, SizesSetTheBrushTheCursorAndACaptionThatGoesAway) {
    const painting::Vexl_Brush& brush = haircut.Vexl_Painter->Brush;
    // Brush sizes scale with the character's holder, so they are divided by this before the
    // comparison with the table.
    const float holder = haircut.CharacterHolder->GetTransform().localScale.x * 0.7f;
    const ToolInfo& scissors = *haircut.toolTypeToInfo.at(ToolType::Scissors);
    // Index 0 is the largest size. The shape changes with the index too: three sizes share the
    // large one, two the medium one and the last has the small one.
    const std::pair<float, TexturePtr> sizes[] = {
        {28, scissors.LargeBrush},      {21.83f, scissors.LargeBrush}, {16.25f, scissors.LargeBrush},
        {11.38f, scissors.MediumBrush}, {7.42f, scissors.MediumBrush}, {5, scissors.SmallBrush}};
    for (int size = 0; size < std::ssize(sizes); ++size) {
        game.Take("Scissors", size);
        EXPECT_NEAR(brush.Size.x / holder, sizes[size].first, 0.01f);
        EXPECT_EQ(brush.Shape, sizes[size].second);
    }
    // Holds for the smallest size, the last one taken in the loop.
    EXPECT_NEAR(game.Pages().ToolCursor->GetTransform().localScale.x, 0.24f * scissors.cursorSizeMultiplier,
                1e-5f);
    EXPECT_TRUE(game.ShowsText(scissors.text.back()));
    game.Wait(3.2f);
    EXPECT_FALSE(game.ShowsText(scissors.text.back()));

    game.Take("Fade", 3);
    EXPECT_EQ(brush.Shape, haircut.toolTypeToInfo.at(ToolType::Fade)->SmallBrush);
    EXPECT_FALSE(game.IsShown("Size4"));

    // Has to be a copy, as the brush is a reference and would show the new colour on both sides of
    // the comparison.
    const Color before = brush.Color;
    haircut.ChooseColor({0, 0, 1, 1});
    EXPECT_EQ(brush.Color, before) << "only the colouring tool takes a colour";
    game.Take("Brush", 1);
    haircut.ChooseColor({0, 0, 1, 1});
    // The colour's own alpha of 1 gives way to the opacity that belongs to the chosen size.
    EXPECT_EQ(brush.Color, (Color{0, 0, 1, haircut.toolTypeToInfo.at(ToolType::Brush)->opacities[1]}));
    EXPECT_EQ(brush.Opacity, 3);
}

TEST_F(Tools, AQuickSwipeLeavesAnUnbrokenCutAtAnyZoom) {
    RectScaleWithScreen& view = *game.Pages().CharacterScaleUp->RectScaleWithScreen;
    for (const int size : {0, 5}) {
        game.Take("Scissors", size);
        for (const float zoom : {0.19f, 1.f, 4.f, 9.f, 15.2f}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", zoom " << zoom);
            // The call takes a change and not a target: going from 4 to 9 passes 5.
            view.ScaleUp(zoom - view.scaleMultiplier);
            const float pixelsAcross = game.OnScreen({1, 0}).x - game.OnScreen({0, 0}).x;
            // Keeps both ends on the screen at high zoom. With a screen of 1000 pixels and a
            // character 4000 wide the reach is 0.12; at 1000 wide it would be 0.48 and is capped
            // at 0.25.
            const Vec2 reach{std::min(0.25f, 0.48f * Screen::Width() / pixelsAcross), 0};
            game.Stroke(kMiddle - reach, kMiddle + reach, 1);

            int left = 0;
            // Walks from the start of the swipe to four fifths of its length in about 800 samples
            // and counts those that still hold hair.
            for (float share = -1; share < 0.6f; share += 0.002f)
                left += game.HairAt(kMiddle + reach * share).a > 0;
            EXPECT_EQ(left, 0);
            game.Tap("Undo");
        }
    }
}

TEST_F(Tools, RubbingWithTheFadeBuildsASmoothGradient) {
    game.Take("Fade");
    // Start and step count differ from pass to pass, so the hits do not fall on the same spots
    // each time.
    for (int pass = 0; pass < 6; ++pass)
        game.Stroke({0.25f + 0.013f * pass, 0.6f}, {0.75f, 0.6f}, 20 + pass);

    EXPECT_LT(game.HairAt(kMiddle).a, 80);
    EXPECT_EQ(game.HairAt({0.5f, 0.72f}).a, 255);
    // Alpha climbs from under 80 to 255 over some 60 samples, about 3 at a time on average. A
    // fall, or a jump of 24 or more, would show as a ring or an edge.
    for (float v = 0.6f; v < 0.72f; v += 0.002f) {
        const int alpha = game.HairAt({0.5f, v}).a;
        const int rise = game.HairAt({0.5f, v + 0.002f}).a - alpha;
        EXPECT_TRUE(rise >= 0 && rise < 24) << "at " << v << ": " << rise;
        for (const float u : {0.44f, 0.47f, 0.53f, 0.56f})
            EXPECT_NEAR(game.HairAt({u, v}).a, alpha, 40);
    }
}

TEST_F(Tools, TheFadePaintsOnlySomeOfItsHits) {
    int painted = 0;
    haircut.Vexl_HoldToRaycastSubstep->OnHit.Subscribe([&](painting::Vexl_Point*) { ++painted; });
    const auto paintedByATap = [&](int size) {
        game.Take("Fade", size);
        // Cleared after the tool is taken, so that only the tap on the head counts.
        painted = 0;
        game.TapAt(game.OnScreen({0.4f, 0.7f}));
        return painted;
    };
    // Three samples, each of which meets both layers.
    EXPECT_EQ(paintedByATap(3), 6);
    // The largest size skips most of its hits and paints just one of them.
    EXPECT_EQ(paintedByATap(0), 1);
}

TEST_F(Tools, OnlyTheFirstFingerOnTheHeadWithAToolInHandCuts) {
    // None of the gestures up to the check may cut: no tool, a drag that starts on a button, the
    // wheel, a stroke just off the head, a tool that does not cut, and a tool put down.
    game.Stroke(kLeft, kRight);
    game.Take("Razor");
    game.Drag(game.CenterOf(game.Find("Undo")), game.OnScreen(kMiddle));
    game.Wheel(game.OnScreen(kMiddle), 2);
    game.Stroke({0.45f, 1.02f}, {0.55f, 1.02f});
    game.Take("Wallpaper");
    game.Stroke(kLeft, kRight);
    game.Take("Razor");
    game.Tap("PutToolDown");
    game.Stroke(kLeft, kRight);
    EXPECT_EQ(game.HairAt(kMiddle), kBrown);
    EXPECT_EQ(DrawnCount(), 0);

    game.Take("Razor");
    // The last argument tells the fingers apart. The second one comes and goes while the first is
    // held, which must neither cut at its spot nor end the stroke.
    game.Press(game.OnScreen(kLeft), 1);
    game.Step();
    game.Press(game.OnScreen(kRight), 2);
    game.Step(2);
    game.Release(game.OnScreen(kRight), 2);
    game.Step();
    EXPECT_EQ(DrawnCount(), 0);
    game.Release(game.OnScreen(kLeft), 1);
    game.Step();
    EXPECT_EQ(game.HairAt(kLeft).a, 0);
    EXPECT_EQ(game.HairAt(kRight), kBrown);
    EXPECT_EQ(DrawnCount(), 1);
}

TEST_F(Tools, UndoGoesBackTenStrokesAndANewStrokeReplacesTheUndone) {
    const auto spot = [](int i) { return Vec2{0.25f + 0.04f * i, 0.6f}; };
    // This size is small enough to leave the neighbouring spots, 0.04 apart, untouched.
    game.Take("Razor", 4);
    for (int i = 0; i < 12; ++i)
        game.TapAt(game.OnScreen(spot(i)));
    game.Tap("Undo");
    game.TapAt(game.OnScreen({0.5f, 0.8f}));
    EXPECT_EQ(game.HairAt(spot(11)), kBrown);

    int steps = 0;
    for (; game.CanTap(game.Find("Undo")); ++steps)
        game.Tap("Undo");
    // One call more than there are steps must change nothing.
    CutHair::HackUndo();
    // Twelve taps, one undone and one added make twelve strokes, of which ten can be undone: the
    // new one and spots 10 down to 2. Spots 0 and 1 stay shaved.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(game.HairAt({0.5f, 0.8f}), kBrown);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(game.WhiskersAt(spot(i)).a, i < 2 ? 0 : 255) << i;
}

TEST_F(Tools, LeavingInTheMiddleOfAStrokeEndsIt) {
    game.Take("Clippers");
    game.Press(game.OnScreen(kMiddle));
    game.Step(2);
    // Makes sure that the sound had begun, or its silence after leaving would prove nothing.
    ASSERT_TRUE(haircut.toolAudioSource->IsPlaying());
    game.PressKey(Key::Escape);
    game.WaitForScreen(ScreenType::MainMenu);
    // The finger is lifted only after the page has gone, so leaving itself has to end the stroke.
    game.Release({});
    EXPECT_FALSE(haircut.toolAudioSource->IsPlaying());

    game.Seat(kCustomer);
    EXPECT_EQ(game.HairAt(kMiddle), kBrown);
    game.Take("Clippers");
    game.Stroke(kLeft, kRight);
    EXPECT_EQ(game.HairAt(kMiddle).a, 0);
}

TEST(ToolSettings, TheSwitchesSilenceAndHideTheToolAndOutliveTheRun) {
    // Outlives both games, so the switches turned off at the end of the first run are read by the
    // second.
    const support::TempFolder folder;
    for (const bool on : {true, false}) {
        support::Barber game({.dataFolder = folder.Path()});
        game.Seat(CharacterType::AfroFemale);
        game.Take("Scissors");
        game.Press(game.OnScreen(kMiddle));
        game.Step(2);
        const ToolCursor& cursor = *game.Pages().ToolCursor;
        // The cursor follows the finger even when its image is switched off, so this is checked in
        // both runs.
        const Vec2 tip = game.Pages().Camera->WorldToScreenPoint(cursor.GetTransform().Position());
        EXPECT_LT(glm::distance(tip, game.OnScreen(kMiddle)), 1);
        EXPECT_EQ(cursor.Image->IsEnabled(), on);
        EXPECT_EQ(game.Haircut().toolAudioSource->IsPlaying(), on);
        game.Release(tip);
        game.Step(2);
        EXPECT_FALSE(cursor.Image->IsEnabled());

        game.Leave();
        game.Tap("MainMenuPage/Settings");
        game.WaitForScreen(ScreenType::Settings);
        for (const ToggleButton* toggle : {game.Haircut().ShowToolToggle, game.Haircut().ToolSoundsToggle}) {
            EXPECT_EQ(toggle->ToggledOnObj->IsActiveSelf(), on);
            game.Tap(toggle->Owner());
        }
    }
}

} // namespace
