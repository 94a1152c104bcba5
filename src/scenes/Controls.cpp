/*
 * Builds the buttons, check boxes, switches and text fields that the screens share. AddControl
 * makes the common base: an invisible rectangle that takes the pointer, with a separate face
 * inside it for everything visible. Each builder then decorates that face and returns the control
 * or component that the caller has to wire up. Some buttons come with an action, such as those
 * given to LeadTo or made by AddBackButton, while others do nothing until the caller subscribes to
 * their click.
 */
#include "scenes/Widgets.h"

#include "shell/BackKeyShortcut.h"
#include "shell/NavigationButtons.h"
#include "shell/ToggleButton.h"

using namespace theme;

namespace scenes {
namespace {

constexpr float kPlateDepth = 5;
constexpr float kRound = ProceduralImage::kRound;

/// The pointer is taken by the control's own rectangle, which keeps its size while the face shrinks.
template <class T>
T& AddControl(SceneObject& parent, std::string name, Vec2 size) {
    // Callers may place the returned control again, since the size given here is just a default.
    // Visible parts belong under `face`; anything added to the object itself would not shrink with
    // it.
    SceneObject& object = parent.CreateRect(std::move(name));
    object.GetRect().Place(anchor::kCenter, {}, size);
    auto& hitArea = object.Add<Image>();
    hitArea.color = Color::Clear();
    hitArea.takesPointer = true;
    T& control = object.Add<T>();
    control.face = object.CreateRect("Face").Add<CanvasGroup>();
    return control;
}

/// A plate on a darker rim. Returns its top, where the contents go.
SceneObject& AddPlate(SceneObject& face, const ButtonStyle& style, float radius, float depth) {
    // A fill with no opacity marks a link: it gets an empty rectangle, with no shadow or rim, so
    // callers can add contents in the same way for both kinds.
    if (style.fill.a <= 0)
        return face.CreateRect("Plate");
    AddShadow(face, radius, 8).color.a = 0.2f;
    AddPanel(face, "Rim", Mix(style.fill, kInk, 0.26f), radius);
    ProceduralImage& plate = AddPanel(face, "Plate", Mix(style.fill, kWhite, 0.14f), radius);
    plate.gradientTo = style.fill;
    // The rim fills the whole face, and the plate stops `depth` short of the bottom. The strip of
    // rim left showing there gives the button its thickness.
    plate.GetRect().Fill({.bottom = depth});
    return plate.Owner();
}

/// One of the two looks of a switch.
SceneObject& AddSwitchState(SceneObject& track, bool on) {
    SceneObject& state =
        AddPanel(track, on ? "On" : "Off", on ? kTeal : Mix(kSand, kInk, 0.18f), kRound).Owner();
    AddPanel(state, "Knob", kWhite, kRound)
        .GetRect()
        .Place(on ? anchor::kRight : anchor::kLeft, {on ? -kTiny : kTiny, 0}, {28, 28});
    // Both looks are built, but just the On look starts active, so a new switch appears switched
    // on until its state is set.
    state.SetActive(on);
    return state;
}

Text& AddLeftCaption(SceneObject& face, std::string caption, const TextStyle& style, Insets insets) {
    Text& label = AddLabel(face, "Caption", std::move(caption), style);
    label.alignment = anchor::kLeft;
    label.GetRect().Fill(insets);
    return label;
}

// The vertical offset centres the button in the header. With a header of 72 and a button of 48,
// for example, it is -12, which leaves 12 above and 12 below.
Button& AddCornerButton(SceneObject& area) {
    Button& button = AddIconButton(area, "Back", "arrow_back");
    button.GetRect().Place(anchor::kTopLeft, {kMedium, (kIconButtonSize - kHeaderHeight) / 2},
                           Vec2{kIconButtonSize});
    return button;
}

} // namespace

// Has a face but nothing drawn on it. The caller adds the looks under FaceOf and subscribes the
// action.
Button& AddBareButton(SceneObject& parent, std::string name) {
    return AddControl<Button>(parent, std::move(name), Vec2{kIconButtonSize});
}

SceneObject& FaceOf(const Control& control) {
    return control.face->Owner();
}

Button& AddButton(SceneObject& parent, std::string name, std::string caption, const ButtonStyle& style,
                  std::string icon) {
    Button& button = AddControl<Button>(parent, std::move(name), {240, kButtonHeight});
    SceneObject& plate = AddPlate(FaceOf(button), style, kControlRadius + 2, kPlateDepth);
    const bool isLink = style.fill.a <= 0;
    const TextStyle captionStyle = kHeading.In(style.content).Sized(isLink ? 18 : 21);
    // Without an icon the caption fills the plate, less a small inset at each side. With one, a
    // horizontal layout places the two in a row, so the caption has to take the width of its text.
    if (icon.empty()) {
        AddLabel(plate, "Caption", std::move(caption), captionStyle).GetRect().Fill({kSmall, 0, kSmall, 0});
        return button;
    }
    plate.Add<HorizontalLayout>().spacing = kSmall;
    AddIcon(plate, std::move(icon), captionStyle.size + 5, style.content);
    AddLabel(plate, "Caption", std::move(caption), captionStyle).fitWidth = true;
    return button;
}

// Looks the label up by the name "Caption", which the builders here give it. Use it just on
// controls that have one, such as those from AddButton, AddCheckBox or AddSwitch: an icon button
// or a text field has no such child to dereference.
Text& CaptionOf(const Control& control) {
    return *Handle<SceneObject> {
        control.Owner().Find("Caption")
        } -> Get<Text>();
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, const ButtonStyle& style,
                      float size) {
    Button& button = AddControl<Button>(parent, std::move(name), Vec2{size});
    AddIcon(AddPlate(FaceOf(button), style, kRound, kPlateDepth - 2), std::move(icon), size * 0.54f,
            style.content);
    return button;
}

// Adds one more click handler and leaves existing ones in place, so call it once for each button.
void LeadTo(Button& button, ScreenType screen) {
    auto& goTo = button.Owner().Add<GoToScreen>();
    goTo.GoTo = screen;
    button.onClick.Subscribe(goTo, &GoToScreen::OnClick);
}

Toggle& AddCheckBox(SceneObject& parent, std::string name, std::string caption) {
    Toggle& toggle = AddControl<Toggle>(parent, std::move(name), {300, 48});
    toggle.pressedScale = 0.98f;
    ProceduralImage& box = AddPanel(FaceOf(toggle), "Box", kMutedInk, kSmall);
    box.borderWidth = 2.5f;
    box.GetRect().Place(anchor::kLeft, {kTiny, 0}, {30, 30});
    // The mark is a filled panel inside the box, and the tick is its child, so showing or hiding
    // that one object changes both.
    toggle.onMark = AddPanel(box.Owner(), "Mark", kTeal, kSmall).Owner();
    AddIcon(*toggle.onMark, "check", 24, kWhite);
    AddLeftCaption(FaceOf(toggle), std::move(caption), kBody, {.left = 46});
    return toggle;
}

ToggleButton& AddSwitch(SceneObject& parent, std::string name, std::string caption, std::string icon) {
    Button& button = AddControl<Button>(parent, std::move(name), {380, 64});
    button.pressedScale = 0.98f;
    SceneObject& face = FaceOf(button);
    AddPanel(face, "Well", kSand);
    AddIcon(face, std::move(icon), 28, kCoral).GetRect().Place(anchor::kLeft, {kMedium, 0}, {28, 28});
    // The right inset of 88 keeps the caption clear of the track, which is 62 wide and stands a
    // medium gap in from the edge.
    AddLeftCaption(face, std::move(caption), kHeading.Sized(20), {.left = 56, .right = 88});

    SceneObject& track = face.CreateRect("Track");
    track.GetRect().Place(anchor::kRight, {-kMedium, 0}, {62, 36});
    // The control itself is a plain button, and the on or off state lives in this component, which
    // is what the caller gets back.
    auto& toggle = button.Owner().Add<ToggleButton>();
    toggle.ToggledOffObj = AddSwitchState(track, false);
    toggle.ToggledOnObj = AddSwitchState(track, true);
    button.onClick.Subscribe(toggle, [&toggle] { toggle.Toggle(false); });
    return toggle;
}

TextInput& AddTextField(SceneObject& parent, std::string name, std::string placeholder, std::string icon) {
    TextInput& field = AddControl<TextInput>(parent, std::move(name), {380, 56});
    SceneObject& face = FaceOf(field);
    AddPanel(face, "Well", kWhite);
    AddPanel(face, "Outline", Mix(kSand, kInk, 0.14f)).borderWidth = 2;
    // Drawn over the outline and thicker than it, 3 against 2, so the focus colour covers the
    // outline while it shows.
    ProceduralImage& focusRing = AddPanel(face, "Focus", kTeal);
    focusRing.borderWidth = 3;
    field.focusMark = focusRing.Owner();

    // The text, placeholder and caret all live in this clipped window. The lines spill instead of
    // shrinking, so a long entry keeps its letter size and is cut off at the window's edge, clear
    // of the icon.
    SceneObject& window = face.CreateRect("Window");
    // Tests `icon` before the string is moved into AddIcon below; after that move its contents
    // can't be relied on.
    window.GetRect().Fill({.left = icon.empty() ? kMedium : 50, .right = kMedium});
    window.Add<ClipRect>();
    if (!icon.empty())
        AddIcon(face, std::move(icon), 24, kMutedInk).GetRect().Place(anchor::kLeft, {kMedium, 0}, {24, 24});

    const auto addLine = [&](const char* lineName, std::string text, Color color) -> Text& {
        Text& line = AddLabel(window, lineName, std::move(text), kBody.Sized(20).In(color));
        line.alignment = anchor::kLeft;
        line.overflow = Text::Overflow::Spill;
        return line;
    };
    field.textComponent = addLine("Text", "", kInk);
    field.placeholder = addLine("Placeholder", std::move(placeholder), kMutedInk.WithAlpha(0.8f)).Owner();
    field.caret = AddPanel(window, "Caret", kCoral, 1).GetRect().Place(anchor::kLeft, {}, {2, 26});
    return field;
}

// Ties the back key to the button but subscribes no click action, so the caller must add the one
// that closes the area.
Button& AddCloseButton(SceneObject& area) {
    Button& button = AddCornerButton(area);
    button.Owner().Add<BackKeyShortcut>().button = button;
    return button;
}

// Returns the BackButton component and not the button, so a controller can keep it and change
// BackTo later, as the log-in page's controller is able to.
BackButton& AddBackButton(SceneObject& area, ScreenType backTo) {
    Button& button = AddCornerButton(area);
    auto& back = button.Owner().Add<BackButton>();
    back.BackTo = backTo;
    button.onClick.Subscribe(back, &BackButton::OnClick);
    return back;
}

} // namespace scenes
