/*
 * Plays touches, wheel turns and keys into a canvas of 540 x 960 and checks how buttons, gestures,
 * lists, layouts and text fields respond. The fixture's Add functions build the widgets, and
 * button clicks and a field's submit share the counter `clicks`. Presses, releases and posted
 * events are followed by a step before their effect is read, so several can be made to fall within
 * one frame.
 */
#include "engine/assets/Assets.h"
#include "engine/input/TouchGestures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct InterfaceTest : testing::Test {
    /// Something that takes the pointer, `area` being measured from the parent's lower left.
    SceneObject& AddBlock(SceneObject& parent, std::string name, Rect area) {
        SceneObject& block = parent.CreateRect(std::move(name));
        block.GetRect().Place(anchor::kBottomLeft, area.Min(), area.Size());
        // Lets the block catch the pointer, which buttons, fields and lists need and which makes a
        // plain block cover what lies behind it.
        block.Add<Image>().takesPointer = true;
        return block;
    }
    Button& AddButton(SceneObject& parent, std::string name, Rect area) {
        auto& button = AddBlock(parent, std::move(name), area).Add<Button>();
        button.onClick.Subscribe([this] { ++clicks; });
        return button;
    }
    Text& AddText(SceneObject& parent) {
        auto& text = parent.CreateRect("Text").Add<Text>();
        text.font = Assets::GetFont("fonts/Quicksand-Medium.ttf");
        return text;
    }
    TextInput& AddField(std::string name, float y) {
        const BuildScope scope;
        auto& field = AddBlock(canvas, std::move(name), {0, y, 100, 40}).Add<TextInput>();
        field.textComponent = AddText(field.Owner());
        return field;
    }

    support::Harness harness{{.size = {540, 960}}};
    SceneObject& canvas = Scenes::CreateRootRect("Canvas").Add<Canvas>().Owner();
    int clicks = 0;
};

} // namespace

TEST_F(InterfaceTest, OnlyAFingerThatLandsAndLiftsOnAUsableButtonClicksIt) {
    SceneObject& group = canvas.CreateRect("Group");
    Button& button = AddButton(group, "Button", {100, 100, 100, 50});
    harness.Tap("Button");
    EXPECT_EQ(clicks, 1);

    // The button spans y 100 to 150. One drag starts on it and ends above, the other does the
    // reverse, and neither may click.
    harness.Drag({150, 120}, {150, 300});
    harness.Drag({150, 300}, {150, 120});
    harness.Wheel({150, 120}, 1);
    // Switching off the parent group is enough to disable the button. TapAt then has no effect,
    // while Tap by name throws because the button can't be used.
    group.Add<CanvasGroup>().interactable = false;
    harness.TapAt({150, 120});
    EXPECT_THROW(harness.Tap("Button"), std::runtime_error);
    group.Get<CanvasGroup>()->interactable = true;
    // Added to the canvas after the group, so it lies in front of the button.
    SceneObject& cover = AddBlock(canvas, "Cover", {0, 0, 540, 960});
    harness.TapAt({150, 120});
    EXPECT_THROW(harness.Tap("Button"), std::runtime_error);
    EXPECT_EQ(clicks, 1);

    // The cover stays in front but now lets the pointer through to the button.
    cover.Add<CanvasGroup>().blocksPointer = false;
    for (int tap = 0; tap < 2; ++tap) {
        harness.Press({150, 120});
        harness.Release({150, 120});
    }
    harness.Step(4);
    EXPECT_EQ(clicks, 3) << "two taps within one frame are two clicks";

    // The handler destroys the button's own group while the click is still being delivered, which
    // must not upset the delivery.
    button.onClick.Subscribe([&] { group.Destroy(); });
    harness.Tap("Button");
    EXPECT_FALSE(harness.IsShown("Button"));
}

TEST_F(InterfaceTest, ASwipeWithinOneFrameIsSeenWholeByTheGestures) {
    auto& gestures = Scenes::CreateRoot("Gestures").Add<TouchGestures>();
    std::vector<std::pair<char, float>> seen;
    TouchGestures::OnFingerDown.Subscribe(gestures,
                                          [&](const Touch& t) { seen.emplace_back('d', t.position.x); });
    TouchGestures::OnFingerUpdate.Subscribe(gestures,
                                            [&](const Touch& t) { seen.emplace_back('m', t.position.x); });
    TouchGestures::OnFingerUp.Subscribe(gestures,
                                        [&](const Touch& t) { seen.emplace_back('u', t.position.x); });
    // Both ends of the swipe are posted before a frame runs. No move is posted, yet the gestures
    // must report one at 300 before the lift.
    harness.Press({10, 10});
    harness.Release({300, 10});
    harness.Step(4);
    using Seen = std::pair<char, float>;
    EXPECT_THAT(seen, ElementsAre(Seen{'d', 10}, Seen{'m', 10}, Seen{'m', 300}, Seen{'u', 300}));

    harness.Press({50, 10});
    harness.Step();
    // Disabled with the finger still down, the component has to report the lift itself, at the
    // last position 50.
    gestures.SetEnabled(false);
    EXPECT_EQ(seen.back(), (Seen{'u', 50})) << "no finger is left hanging";
}

TEST_F(InterfaceTest, TheWheelPinchesAndTwistsLikeTwoFingers) {
    // Multiplies the pinch ratios and adds the twists of 15 frames, so the result doesn't depend
    // on how a turn is spread over them. {1, 0} means no change.
    const auto turn = [&](float notches, bool shift) {
        Input::Post(input::KeyChange{Key::Shift, shift});
        Input::Post(input::Wheel{notches, {200, 200}});
        Vec2 total{1, 0};
        for (int frame = 0; frame < 15; ++frame) {
            harness.Step();
            total = {total.x * TouchGestures::PinchRatio(), total.y + TouchGestures::TwistDegrees()};
        }
        EXPECT_TRUE(Input::Touches().empty());
        return total;
    };
    // A notch scales by 1.06, so two give 1.1236. With Shift a notch twists by 5 degrees instead,
    // so three backwards give -15 and no pinch.
    EXPECT_LT(glm::distance(turn(2, false), {1.06f * 1.06f, 0}), 1e-3f);
    EXPECT_LT(glm::distance(turn(-3, true), {1, -15}), 1e-3f);

    // With multi-touch off, the second finger is ignored while the first is down.
    Input::SetMultiTouchEnabled(false);
    harness.Press({10, 10}, 0);
    harness.Press({90, 10}, 1);
    harness.Step();
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(InterfaceTest, AListScrollsByDragAndWheelWithoutClickingItsRows) {
    SceneObject& view = AddBlock(canvas, "List", {0, 200, 200, 300});
    view.Add<ClipRect>();
    auto& list = view.Add<ScrollView>();
    auto& column = view.CreateRect("Content").Add<VerticalLayout>();
    column.fitContent = true;
    column.spacing = 10;
    list.content = column.GetRect().AlongTop(0);
    for (int row = 0; row < 20; ++row)
        AddButton(column.Owner(), std::to_string(row), {0, 0, 10, 90});
    harness.Step();
    // Twenty rows of 90 with gaps of 10 are 1990 high; less the 300 in view, 1690 remain to
    // scroll.
    EXPECT_EQ(list.Range(), 20 * 100 - 10 - 300);
    // This is below the list's lower edge at 200, where clipped rows continue unseen. They must
    // not take the tap.
    harness.TapAt({100, 150});

    // The finger moves up by 200, so the list follows at least that far.
    harness.Drag({100, 220}, {100, 420}, 5);
    const float atRelease = list.Offset();
    EXPECT_GE(atRelease, 200);
    harness.Wait(3);
    EXPECT_GT(list.Offset(), atRelease + 50) << "it glides on";
    // Pulling down by 1380 outruns the offset and drags the list past its start, hence the
    // negative value.
    harness.Drag({100, 480}, {100, -900});
    EXPECT_LT(list.Offset(), 0);
    harness.Wait(1);
    EXPECT_EQ(list.Offset(), 0) << "it springs back";
    EXPECT_EQ(clicks, 0);

    // Row 19 starts 1900 below the top, far outside the 300 in view, yet a tap by name reaches it.
    harness.Tap("19");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, LayoutsShareRoomAndFollowWrappedText) {
    auto& row = canvas.CreateRect("Row").Add<HorizontalLayout>();
    row.GetRect().AlongBottom(50);
    row.padding = Insets::All(10);
    row.spacing = 10;
    AddBlock(row.Owner(), "Fixed", {0, 0, 100, 0});
    AddBlock(row.Owner(), "Hidden", {0, 0, 100, 0}).SetActive(false);
    AddBlock(row.Owner(), "One", {}).Add<LayoutElement>().flexibleWidth = 1;
    AddBlock(row.Owner(), "Three", {}).Add<LayoutElement>().flexibleWidth = 3;

    auto& grid = canvas.CreateRect("Grid").Add<GridLayout>();
    grid.GetRect().AlongTop(0);
    grid.columns = 2;
    grid.spacing = {40, 20};
    for (const char* name : {"A", "B", "C"})
        AddBlock(grid.Owner(), name, {});

    Text& text = AddText(canvas);
    text.GetRect().Place(anchor::kCenter, {}, {text.Measure("naïve café") + 1, 0});
    text.fitHeight = true;
    text.text = "naïve café";
    harness.Step();
    // Of 540, padding takes 20, two gaps 20 and the fixed block 100. The other 400 are shared 1 to
    // 3, so Three is 300 wide and starts at 230. The hidden block takes neither width nor gap.
    EXPECT_EQ(ScreenRect(harness.Find("Three").GetRect()), (Rect{230, 10, 300, 30}));
    // Two columns with a gap of 40 leave square cells of 250. C opens the second row, at 960 - 250
    // - 20 - 250 = 440, and two rows with their gap are 520 high.
    EXPECT_EQ(ScreenRect(harness.Find("C").GetRect()), (Rect{0, 440, 250, 250}));
    EXPECT_EQ(grid.GetRect().Size().y, 520);

    const float oneLine = text.GetRect().Size().y;
    // The doubled words wrap into two lines, and the broken UTF-8 after the newline has to make
    // exactly one more.
    text.text = "naïve café naïve café\n\xFF\xC3";
    harness.Step();
    EXPECT_FLOAT_EQ(text.GetRect().Size().y, 3 * oneLine);
    text.text = std::string(200, 'w');
    EXPECT_LE(text.PreferredSize().x, text.GetRect().Size().x + 1) << "a long word is broken too";
    harness.SaveFrame("layouts");
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersAndPassesTheKeyboardOn) {
    TextInput& name = AddField("Name", 100);
    TextInput& secret = AddField("Secret", 200);
    name.accepts = [](char32_t c) { return c != U' '; };
    name.characterLimit = 6;
    secret.masked = true;
    secret.onSubmit.Subscribe([&] { ++clicks; });

    // The refused space leaves "zoëy". Left and Backspace remove the two-byte ë whole, giving
    // "zoy" with the cursor before y. The paste loses its newline and is cut to the three
    // characters that still fit the limit of 6.
    harness.Fill("Name", "zo ëy");
    harness.PressKey(Key::Left);
    harness.PressKey(Key::Backspace);
    Input::SetClipboard("1\n2345");
    harness.PressKey(Key::V, Key::Control);
    EXPECT_EQ(name.GetText(), "zo123y");

    // Tab moves the keyboard to the second field. The mask shows a bullet for each character, not
    // each byte: "pä5" has four bytes but three bullets.
    harness.PressKey(Key::Tab);
    harness.Type("pä5");
    harness.PressKey(Key::Enter);
    EXPECT_EQ(secret.GetText(), "pä5");
    EXPECT_EQ(harness.TextOf("Secret"), "•••");
    EXPECT_EQ(clicks, 1);

    // A tap on empty canvas takes the keyboard away, so what is typed next reaches no field.
    harness.TapAt({400, 800});
    harness.Type("lost");
    EXPECT_EQ(secret.GetText(), "pä5");
}
