/*
 * Builds the two panels that can stand on the bottom bar: the strip of tool sizes and the row of
 * wallpapers. Both take up the same band and start hidden, so showing them together would lay one
 * over the other. The builders rely on the controller's tools and wallpaper image being set
 * already. They store the panels in the controller, and hand the size items and wallpaper options
 * to the objects that work with them.
 */
#include "engine/assets/Assets.h"
#include "haircut/Wallpapers.h"
#include "haircut/tools/ToolButtons.h"
#include "haircut/tools/ToolSize.h"
#include "scenes/HaircutPage.h"

#include <fmt/core.h>

#include <algorithm>

namespace scenes {
namespace {

using namespace theme;
using namespace haircut_layout;

// Both panels start at kBottomBarHeight + kTiny, so this height puts their top exactly at
// kToolSizesTop: 100 + kTiny + 84 - kTiny = 184.
constexpr float kPanelHeight = kToolSizesTop - kBottomBarHeight - kTiny;
constexpr float kPutDownSize = 46;
constexpr float kCaptionHeight = 18;
// Pictures are numbered from 0 to 7, and each number needs a full picture and a small one.
constexpr int kWallpaperCount = 8;

ToolSizeItem& AddToolSizeItem(SceneObject& row, int size) {
    Button& button = AddBareButton(row, "Size" + std::to_string(size));
    SceneObject& face = FaceOf(button);
    auto& item = AddClickBehaviour<ToolSizeItem>(button);
    item.size = size;
    item.LayoutElement = button.Owner().Add<LayoutElement>();
    item.mark = AddPanel(face, "Mark", kGold.WithAlpha(0.4f)).Owner();

    item.Image = face.CreateRect("Image").Add<Image>();
    item.Image->fit = ImageFit::Contain;
    // Raised by 18 / 3 = 6 units to give the caption room below.
    item.Image->GetRect().Place(anchor::kCenter, {0, kCaptionHeight / 3}, Vec2(54));

    item.text = AddLabel(face, "Caption", "", kCaption.Sized(13).In(kInk));
    item.text->overflow = Text::Overflow::Spill;
    item.text->GetRect().AlongBottom(kCaptionHeight, 1);
    return item;
}

Wallpapers::Option AddSwatch(SceneObject& row, Wallpapers& wallpapers, int index) {
    Button& button = AddBareButton(row, fmt::format("Wallpaper{}", index));
    ShareWidth(button.Owner());
    // The index is captured by value and equals the option's place in the list, since the caller
    // appends in counting order. Swatch 3 shows wallpapers/3-small.png and stands for
    // wallpapers/3.png.
    button.onClick.Subscribe(wallpapers, [&wallpapers, index] { wallpapers.Choose(index); });

    ProceduralImage& mark = AddPanel(FaceOf(button), "Mark", kCoral);
    // The outline is 3 units wide and the swatch is inset by 5, so 2 units of the face show
    // between them.
    mark.borderWidth = 3;
    ProceduralImage& swatch = AddPanel(FaceOf(button), "Swatch", kWhite, kControlRadius - 5);
    swatch.sprite = Assets::GetTexture(fmt::format("wallpapers/{}-small.png", index));
    swatch.fit = ImageFit::Cover;
    swatch.GetRect().Fill(Insets::All(5));
    return {fmt::format("wallpapers/{}.png", index), mark.Owner()};
}

} // namespace

void AddToolSizes(MainScene& scene, const HaircutPage& parts) {
    // The holder reaches down to the screen's edge, so its height tells where a panel above it must begin.
    SceneObject& holder = parts.area.CreateRect("MiddleToolSizeHolder");
    holder.GetRect().AlongBottom(kToolSizesTop);
    holder.SetActive(false);
    parts.controller.MiddleToolSizeHolder = holder;
    SceneObject& shelf = AddShelf(holder, "Sizes", kBottomBarHeight + kTiny, kPanelHeight);

    SceneObject& row = AddRow(shelf, "Row", 0, 0).Owner();
    // The right inset ends the row 2 * kTiny before the round button that puts the tool down.
    row.GetRect().Fill({kSmall, kTiny, kPutDownSize + kMedium + kTiny, kTiny});
    auto& strip = holder.Add<ToolSize>();
    // The strip has as many items as the tool with the most sizes needs. Taking the maximum
    // requires at least one tool.
    const int count = std::ranges::max(parts.controller.Tools, {}, &ToolInfo::totalSizes).totalSizes;
    for (int size = 0; size < count; ++size)
        strip.ToolSizeItems.push_back(AddToolSizeItem(row, size));
    scene.registry.ToolSize = strip;

    Button& putDown = AddIconButton(shelf, "PutToolDown", "close", kQuietButton, kPutDownSize);
    putDown.GetRect().Place(anchor::kRight, {-kMedium + kTiny, 0}, Vec2(kPutDownSize));
    scene.registry.RechooseToolButton = AddClickBehaviour<RechooseToolButton>(putDown);
}

ChnageBG& AddWallpaperPanel(MainScene& scene, const HaircutPage& parts) {
    SceneObject& panel = AddShelf(parts.area, "BGColor", kBottomBarHeight + kTiny, kPanelHeight);
    panel.SetActive(false);
    parts.controller.BGColor = panel;

    // Lives on an object of its own, so hiding the panel does not deactivate it or the changer
    // beside it.
    auto& wallpapers = scene.AddController<Wallpapers>("Wallpapers");
    wallpapers.panel = panel;
    wallpapers.changer = wallpapers.Owner().Add<ChnageBG>();
    wallpapers.changer->WallpaperImage = parts.controller.WallpaperImage;

    SceneObject& row = AddRow(panel, "Row", 0, 0).Owner();
    row.GetRect().Fill(Insets::All(kSmall));
    for (int index = 0; index < kWallpaperCount; ++index)
        wallpapers.options.push_back(AddSwatch(row, wallpapers, index));
    return *wallpapers.changer;
}

} // namespace scenes
