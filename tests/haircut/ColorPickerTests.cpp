/*
 * Plays the real haircut screen until the brush is in hand and its colour picker is open, then
 * checks that the brush takes the colour that taps and drags point at. Expected colours come from
 * the picker's geometry and from pixels of the captured screen, at several screen shapes. The last
 * two tests reach into the picker's components directly, for the size of the handles and for input
 * that is not a number.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "painting/Vexl_Painter.h"
#include "painting/picker/ColorPicker.h"
#include "painting/picker/PickAreas.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ColorPicking : public testing::Test {
protected:
    ColorPicking() {
        game.Haircut().WaitForLoadTime = 0;
        game.Choose(CharacterType::WhiteFemale);
        game.WaitForScreen(ScreenType::CutHair);
        // The screen can be current before its bottom bar accepts taps, so the button itself is
        // waited for.
        game.WaitUntil([&] { return game.CanTap(game.Find("BottomBarMain/Tools")); });
        game.Take("Brush");
        game.Step(2);
    }

    Color BrushColor() const { return game.Haircut().Vexl_Painter->Brush.Color; }
    Rect AreaOf(std::string_view name) const { return ScreenRect(game.Find(name).GetRect()); }

    // Leaves alpha out, because the brush keeps its strength there and a pixel of the screen does
    // not show it.
    static float Difference(Color a, Color b) {
        return glm::distance(Vec3{a.r, a.g, a.b}, Vec3{b.r, b.g, b.b});
    }

    support::Barber game;
};

TEST_F(ColorPicking, TheBrushGetsTheColourUnderTheFingerOnEveryScreen) {
    const float strength = BrushColor().a;
    EXPECT_EQ(BrushColor(), (Color{1, 0, 0, strength}));

    for (const Vec2i& size : {Vec2i{540, 960}, {450, 1000}, {900, 1200}}) {
        SCOPED_TRACE(size.x);
        game.Resize(size);
        game.Step(3);
        const Rect square = AreaOf("ColorSquare");
        const Rect bar = AreaOf("HueBar");
        // Positions along the bar leave out its own x, so they hold only while the bar starts at
        // the left edge of the screen.
        const Vec2 onBar{bar.width * 0.6f, bar.Center().y};
        const Vec2 onSquare = square.Min() + square.Size() * Vec2{0.7f, 0.4f};
        // The tap sets the hue to 0.3. The drag ends 60 pixels outside the square and must stop at
        // its corner, where saturation and brightness are both 1.
        game.TapAt({bar.width * 0.3f, onBar.y});
        game.Drag(square.Center(), square.Max() + 60.f);
        EXPECT_LT(Difference(BrushColor(), Color::FromHsv(0.3f, 1, 1)), 0.01f);
        EXPECT_LT(glm::distance(AreaOf("ColorHandle").Center(), square.Max()), 1);
        // The knob stays on the card at every corner of the square.
        const Rect card = AreaOf("Looks/Card");
        for (const Vec2& beyond : {square.Max() + 60.f, square.Min() - 60.f}) {
            game.Drag(square.Center(), beyond);
            const Rect knob = ScreenRect(game.Find("ColorHandle").Child(0).GetRect());
            EXPECT_TRUE(card.Contains(knob.Min()) && card.Contains(knob.Max()))
                << knob.x << "," << knob.y << " " << knob.width << "x" << knob.height << " off the card";
        }
        // The loop above ended in the opposite corner. The brush has to be back at full saturation
        // and brightness, or it could not match the pure hue that the bar shows.
        game.Drag(square.Center(), square.Max() + 60.f);

        // Read before the tap, since the handle then moves onto this very spot and would cover the
        // colour.
        const Color shownOnBar = Application::CaptureScreen()->GetPixel(onBar.x, onBar.y);
        game.TapAt(onBar);
        EXPECT_LT(Difference(BrushColor(), shownOnBar), 0.08f);
        // Captured again, because the hue chosen just now has recoloured the square.
        const Color shownOnSquare = Application::CaptureScreen()->GetPixel(onSquare.x, onSquare.y);
        game.TapAt(onSquare);
        EXPECT_LT(Difference(BrushColor(), shownOnSquare), 0.08f);
        EXPECT_LT(glm::distance(AreaOf("HueHandle").Center(), onBar), 1);
        game.SaveFrame("color-picker-" + std::to_string(size.x));
    }
    EXPECT_EQ(BrushColor().a, strength);
    EXPECT_EQ(game.Haircut().totalUndosAvailable, 1) << "picking must not paint";
}

TEST_F(ColorPicking, HandleSizesRoundHalvesToEven) {
    auto& circle = *game.Find("HueHandle").Get<PickerCircle>();
    // Set by hand, so that the expected numbers depend on this base size and the screen, not on
    // the scene's own value.
    circle.baseRectSize = 50;
    game.Resize({1080, 1920});
    game.Step(2);
    EXPECT_EQ(circle.rect->sizeDelta, Vec2{104});
    EXPECT_EQ(circle.proceduralImage->borderWidth, 13);
}

TEST_F(ColorPicking, NoNaNIsStored) {
    ColorPicker& picker = *game.Pages().ColorPicker;
    // White means saturation 0 and brightness 1, whatever the hue. So a saturation that is not a
    // number becomes 0 instead of leaving the old 1, which would give a pure colour, and an
    // infinite brightness is limited to 1.
    picker.ChooseHue(NAN);
    picker.ChooseBrightness(INFINITY);
    picker.ChooseSaturation(NAN);
    EXPECT_EQ(BrushColor().WithAlpha(1), Color::White());

    auto& bar = *game.Find("HueBar").Get<PickHue>();
    // Without a size there is nothing to divide the finger's position by, and the hue has to come
    // out as 0 in the bar and in the picker alike.
    bar.PickRect->sizeDelta = {};
    bar.OnPointerDown({});
    game.Step();
    EXPECT_EQ(bar.hue, 0);
    EXPECT_EQ(picker.hue, 0);
}

} // namespace
