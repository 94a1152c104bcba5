/*
 * Fills the foot of the haircut page with two bars that stand in the same place, and a hint bubble
 * above them. The main bar starts out shown and the tool bar hidden, and the controller receives
 * handles to both. The shared holder has to exist first, because each bar is added through the
 * controller's BottomBar handle. Tiles are built from a bare button, a caption and a symbol or
 * picture, then most get a behaviour whose OnClick runs at each click.
 */
#include "haircut/HintToStartGame.h"
#include "haircut/tools/ToolButtons.h"
#include "haircut/view/ViewButtons.h"
#include "scenes/HaircutPage.h"

namespace scenes {
namespace {

using namespace theme;
using namespace haircut_layout;

constexpr float kCaptionHeight = 20;

struct ToolEntry {
    ToolType type;
    /// Also the name of its picture.
    const char* name;
    const char* caption;
};
constexpr ToolEntry kToolEntries[] = {
    {ToolType::Scissors, "Scissors", "Cut"},   {ToolType::Clippers, "Clippers", "Buzz"},
    {ToolType::Fade, "Fade", "Fade"},          {ToolType::Razor, "Razor", "Shave"},
    {ToolType::Comb, "Comb", "Comb"},          {ToolType::Brush, "Brush", "Colour"},
    {ToolType::Sticker, "Sticker", "Sticker"}, {ToolType::Wallpaper, "Wallpaper", "Wall"}};

/// A shelf at the foot of the page, and the row of buttons in it.
SceneObject& AddBar(SceneObject& parent, std::string name, float spacing) {
    // The shelf begins 10 units above the lower edge and is 100 - 10 - kTiny high, so its top ends
    // kTiny short of kBottomBarHeight. That leaves a gap to the panels, which start kTiny above
    // the bar.
    SceneObject& shelf = AddShelf(parent, std::move(name), kMargin, kBottomBarHeight - kMargin - kTiny);
    SceneObject& row = AddRow(shelf, "Row", 0, spacing).Owner();
    row.GetRect().Fill(Insets::All(kSmall));
    return row;
}

/// A button with a caption along its foot, and room above for a picture.
Button& AddTile(SceneObject& row, std::string name, std::string caption, Color color = kInk) {
    Button& button = AddBareButton(row, std::move(name));
    ShareWidth(button.Owner());
    Text& label = AddLabel(FaceOf(button), "Caption", std::move(caption), kCaption.Sized(14).In(color));
    // Nine tiles share the tool bar's width, so a caption may run past its own tile instead of
    // being cut.
    label.overflow = Text::Overflow::Spill;
    label.GetRect().AlongBottom(kCaptionHeight);
    return button;
}

Button& AddSymbolTile(SceneObject& row, std::string name, std::string caption, std::string symbol,
                      Color color = kInk) {
    Button& button = AddTile(row, std::move(name), std::move(caption), color);
    AddIcon(FaceOf(button), std::move(symbol), 36, color).GetRect().Fill({0, kCaptionHeight, 0, 0});
    return button;
}

void AddToolsButton(SceneObject& row) {
    Button& button = AddButton(row, "Tools", "Tools", kPrimaryButton, "content_cut");
    ShareWidth(button.Owner(), 2.3f);
    AddClickBehaviour<CutHairButton>(button);
}

void AddMainBar(MainScene& scene, CutHair& haircut) {
    SceneObject& row = AddBar(*haircut.BottomBar, "BottomBarMain", kTiny);
    // AddBar returns the row, so its parent is the shelf: hiding that takes the card away along
    // with the buttons.
    haircut.BottomBarMain = row.Parent();

    Button& undo = AddSymbolTile(row, "Undo", "Undo", "undo");
    scene.registry.UndoButton = AddClickBehaviour<UndoButton>(undo);
    scene.registry.UndoButton->Button = undo;
    haircut.RotateLeftButton =
        AddClickBehaviour<RotateLeft>(AddSymbolTile(row, "RotateLeft", "Turn", "chevron_left")).Owner();
    AddToolsButton(row);
    haircut.RotateRightButton =
        AddClickBehaviour<RotateRight>(AddSymbolTile(row, "RotateRight", "Turn", "chevron_right")).Owner();
    // No click behaviour is attached here; the button itself goes to the controller, in the accent
    // colour that also marks the way out of the tool bar.
    haircut.PictureButton = AddSymbolTile(row, "Picture", "Finish", "photo_camera", kLinkButton.content);
}

void AddToolBar(CutHair& haircut) {
    SceneObject& row = AddBar(*haircut.BottomBar, "BottomBarTools", 0);
    haircut.BottomBarTools = row.Parent();
    // Both bars fill the same band, so one of them has to start hidden.
    haircut.BottomBarTools->SetActive(false);

    for (const auto& [type, name, caption] : kToolEntries) {
        Button& button = AddTile(row, name, caption);
        // The entry's name is part of the path, so Scissors loads tools/Scissors.png; renaming an
        // entry means renaming its picture too.
        AddPicture(FaceOf(button), "Image", std::string("tools/") + name + ".png")
            .GetRect()
            .Fill({1, kCaptionHeight, 1, 0});
        AddClickBehaviour<ToolButton>(button).ToolType = type;
    }

    // The two panels leave the tool bar open, so it needs a way out that takes up no cutting tool.
    Button& close = AddSymbolTile(row, "CloseTools", "Done", "check", kLinkButton.content);
    close.onClick.Subscribe(haircut, &CutHair::CloseCutHairMenu);
}

/// A bubble that points at the tools button.
void AddStartHint(MainScene& scene, CutHair& haircut, SceneObject& area) {
    SceneObject& hint = area.CreateRect("MiddleHintToStartGame");
    hint.GetRect().Place(anchor::kBottom, {0, kBottomBarHeight + kSmall}, {300, 68});
    AddShadow(hint, kControlRadius);
    LayoutRect& tip = AddPanel(hint, "Tip", kInk, kTiny).GetRect().Place(anchor::kBottom, {}, Vec2(22));
    // Centred on the middle of the hint's lower edge and turned by 45 degrees, the 22-unit square
    // reaches about 15.6 units below it. The bubble is added afterwards and covers the upper half,
    // which leaves a triangle pointing down.
    tip.pivot = anchor::kCenter;
    tip.localRotation = EulerRotation({0, 0, 45});
    AddPanel(hint, "Bubble", kInk);
    AddLabel(hint, "Text", "Pick a tool, then swipe\nacross the hair!", kHeading.Sized(20).In(kCream));

    scene.registry.HintToStartGame = hint.Add<HintToStartGame>();
    scene.registry.HintToStartGame->Animator = hint.Add<CanvasGroup>();
    haircut.MiddleHintToStartGame = hint;
    hint.SetActive(false);
}

} // namespace

void AddHaircutBottomBar(MainScene& scene, const HaircutPage& parts) {
    CutHair& haircut = parts.controller;
    haircut.BottomBar = parts.area.CreateRect("BottomBar");
    AddMainBar(scene, haircut);
    AddToolBar(haircut);
    AddStartHint(scene, haircut, parts.area);
}

} // namespace scenes
