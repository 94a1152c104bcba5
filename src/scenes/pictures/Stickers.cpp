#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "haircut/tools/ToolCursor.h"
#include "pictures/stickers/SelectSticker.h"
#include "pictures/stickers/StickerSystem.h"
#include "scenes/HaircutExtras.h"

#include <fmt/core.h>

namespace scenes {
namespace {

using namespace theme;
using namespace haircut_layout;

constexpr int kStickerCount = 16;
constexpr float kShelfHeight = 84;
/// Leaves part of one more in view, which shows that the list goes on.
constexpr float kButtonSize = 62;
constexpr float kBinSize = 76;

/// In the pixels of the customer's picture.
constexpr float kStickerSize = 230;
/// Only a sticker's very middle counts for the bin, so a large one can be worn beside it.
constexpr float kStickerCore = 12;

/// The lowest edge of what the object and those below it show, in screen pixels.
float LowestEdge(const SceneObject& object, float lowest) {
    if (!object.IsActiveSelf())
        return lowest;
    if (const LayoutRect* rect = object.FindRect(); rect && object.Get<Drawable>())
        lowest = std::min(lowest, ScreenRect(*rect).y);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        lowest = LowestEdge(object.Child(i), lowest);
    return lowest;
}

/// Keeps placed stickers under the top bar on the screen, so that none lies over one of its controls, while
/// the photo camera sees them whole. Its rectangle is the page below the bar's lowest control, told in its
/// parent's units, and its one child, which holds the stickers, lies exactly over that parent: moving the
/// window moves no sticker. The window opens fully while the bar's controls are away, as they are for every
/// shot.
class UnderTheTopBar : public LayoutController {
public:
    Handle<LayoutRect> page;
    Handle<SceneObject> bar, controls;
    Handle<LayoutRect> holder;

    void LayoutBeforeChildren() override {
        const bool clipped = controls->IsActive();
        Owner().Get<ClipRect>()->SetEnabled(clipped);
        const LayoutRect& parent = *Owner().Parent()->FindRect();
        const Rect window = clipped ? WindowInParent(parent) : parent.LocalRect();
        LayoutRect& rect = GetRect();
        rect.SetSize(window.Size());
        rect.SetLocalPosition({window.Center(), 0});
        holder->SetSize(parent.Size());
        holder->SetLocalPosition({parent.LocalRect().Center() - window.Center(), 0});
    }

private:
    Rect WindowInParent(const LayoutRect& parent) const {
        const Rect screen = ScreenRect(*page);
        const Vec2 top{screen.Max().x, LowestEdge(*bar, screen.Max().y)};
        return Rect::Between(ScreenToLocalPoint(parent, screen.Min()), ScreenToLocalPoint(parent, top));
    }
};

/// The parent of placed stickers.
SceneObject& AddStickerWindow(const HaircutPage& page) {
    SceneObject& window = page.onCustomer.CreateRect("StickerWindow");
    window.Add<ClipRect>();
    SceneObject& holder = window.CreateRect("PlacedStickers");
    for (LayoutRect* rect : {&window.GetRect(), &holder.GetRect()})
        rect->anchorMin = rect->anchorMax = anchor::kCenter;
    auto& keeper = window.Add<UnderTheTopBar>();
    keeper.page = page.page.GetRect();
    keeper.bar = page.controller.TopBar;
    keeper.controls = page.controller.TopBarItems;
    keeper.holder = holder.GetRect();
    return holder;
}

BoxCollider2D& AddBox(SceneObject& object, float side) {
    auto& box = object.Add<BoxCollider2D>();
    box.size = Vec2(side);
    return box;
}

Template StickerTemplate(Handle<BoxCollider2D> bin) {
    return [bin](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.CreateRect("Sticker");
        object.Add<Image>();
        auto& sticker = object.Add<StickerSystem>();
        sticker.layoutRect = object.GetRect().Place(anchor::kCenter, {}, Vec2(kStickerSize));
        sticker.rectCollider = AddBox(object, kStickerSize);
        sticker.ColliderForBin = AddBox(object, kStickerCore);
        sticker.BinCollider = bin;
        sticker.binLayers = 1 << layer::kImageLayer;
        return object;
    };
}

/// Under the zoom buttons, far from where new stickers appear.
BoxCollider2D& AddBin(const HaircutPage& page) {
    SceneObject& bin = AddCard(page.area, "Bin", ProceduralImage::kRound);
    bin.GetRect().Place(anchor::kCenter, {-kMedium - kBinSize / 2, -kTopBarHeight - kBinSize / 2},
                        Vec2(kBinSize));
    bin.GetRect().anchorMin = bin.GetRect().anchorMax = anchor::kTopRight;
    AddPicture(bin, "Image", "ui/bin.png").GetRect().Fill(Insets::All(10));
    bin.layer = layer::kImageLayer;
    bin.SetActive(false);
    page.controller.Bin = bin;
    return AddBox(bin, kBinSize);
}

void AddStickerButton(SceneObject& row, SelectSticker& list, int number) {
    Button& button = AddBareButton(row, fmt::format("Sticker{}", number));
    button.GetRect().sizeDelta.x = kButtonSize;
    // A new sticker is placed from this point, and must come out clear of the shelf.
    button.GetRect().pivot = {0.5f, 1.5f};
    button.onClick.Subscribe(list, [&list, number] { list.SelectTatto(number); });
    list.StickerButton.emplace_back(button.Owner());
    list.StickerImages.emplace_back(
        AddPicture(FaceOf(button), "Image", fmt::format("stickers/{}.png", number)));
}

SceneObject& AddTutorial(SceneObject& shelf) {
    constexpr float kHeight = 30;
    SceneObject& pill = AddPanel(shelf, "TattooTutorial", kInk.WithAlpha(0.85f), kHeight).Owner();
    pill.GetRect().Place(anchor::kTop, {0, kHeight + kTiny}, {380, kHeight});
    AddLabel(pill, "Text", "Tap a sticker, then drag it into place", kHeading.Sized(17).In(kCream));
    return pill;
}

} // namespace

void AddStickers(MainScene& scene, const HaircutPage& page) {
    SceneObject& shelf = AddShelf(page.area, "Stickers", kBottomBarHeight + kTiny, kShelfHeight);
    shelf.SetActive(false);
    page.controller.Stickers = scene.registry.ToolCursor->sticker = shelf;
    page.controller.TattooTutorial = AddTutorial(shelf);

    auto& list = scene.AddController<SelectSticker>("SelectSticker");
    list.StickerHolderParent = AddStickerWindow(page);
    list.StickerHolder = StickerTemplate(AddBin(page));

    ScrollView& scroll = AddScrollView(shelf, "StickerScroll", ScrollView::Direction::Horizontal);
    scroll.GetRect().Fill({12, 2, 12, 2});
    list.StickerScroll = scroll.Owner();
    auto& row = scroll.content->Owner().Add<HorizontalLayout>();
    row.fitContent = true;
    row.spacing = kSmall;
    row.padding = {.bottom = kSmall, .top = kTiny};
    for (int number = 0; number < kStickerCount; ++number)
        AddStickerButton(row.Owner(), list, number);
}

} // namespace scenes
