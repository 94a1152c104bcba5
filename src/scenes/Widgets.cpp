/*
 * Makes the parts that pages are assembled from, each as a few engine components on a new child
 * object. The bigger parts are built from the smaller: cards, signs and spinners rest on AddPanel,
 * and text starts in AddLabel. Later children are drawn over earlier ones, so shadow, surface and
 * content have to be added in that order. Backgrounds opt out of layout, so that a layout on the
 * same parent arranges just the content.
 */
#include "scenes/Widgets.h"

#include "engine/assets/Assets.h"
#include "shell/Loading.h"

using namespace theme;

namespace scenes {

SceneObject& AddScaledArea(SceneObject& parent, std::string name) {
    return parent.CreateRect(std::move(name)).Add<CanvasScaler>().Owner();
}

ProceduralImage& AddPanel(SceneObject& parent, std::string name, Color color, float radius) {
    auto& panel = parent.CreateRect(std::move(name)).Add<ProceduralImage>();
    panel.color = color;
    panel.cornerRadius = radius;
    return panel;
}

ProceduralImage& AddShadow(SceneObject& parent, float radius, float softness) {
    ProceduralImage& shadow = AddPanel(parent, "Shadow", kShadow, radius);
    shadow.softness = softness;
    // Drops the shadow below what casts it by 0.3 of the softness: 6 units for the default 20.
    shadow.GetRect().anchoredPosition.y = -softness * 0.3f;
    // Without this, a layout on the parent would give the shadow a slot of its own among the
    // content.
    shadow.Owner().Add<LayoutElement>().ignoreLayout = true;
    return shadow;
}

SceneObject& AddCard(SceneObject& parent, std::string name, float radius) {
    SceneObject& card = parent.CreateRect(std::move(name));
    AddShadow(card, radius);
    ProceduralImage& surface = AddPanel(card, "Surface", kCream, radius);
    // The card object itself draws nothing, so its surface is what stops the pointer.
    surface.takesPointer = true;
    surface.Owner().Add<LayoutElement>().ignoreLayout = true;
    return card;
}

SceneObject& AddStackedCard(SceneObject& parent, std::string name, float width) {
    SceneObject& card = AddCard(parent, std::move(name));
    // The height starts at 0 and comes from the content. The width is fixed: with 440 the children
    // get 440 - 2 * 24 = 392.
    card.GetRect().Place(anchor::kCenter, {}, {width, 0});
    auto& stack = card.Add<VerticalLayout>();
    stack.padding = Insets::All(kLarge);
    stack.spacing = kMedium;
    stack.fitContent = true;
    return card;
}

SceneObject& AddScrim(SceneObject& parent, std::string name) {
    auto& scrim = parent.CreateRect(std::move(name)).Add<Image>();
    scrim.color = kScrim;
    scrim.takesPointer = true;
    return scrim.Owner();
}

Text& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style) {
    auto& label = parent.CreateRect(std::move(name)).Add<Text>();
    label.text = std::move(text);
    label.font = Assets::GetFont(style.font);
    label.fontSize = style.size;
    label.color = style.color;
    label.shadowColor = style.shadow;
    // Suits a box of given size; callers that need wrapping, an ellipsis or spilling change it
    // afterwards.
    label.overflow = Text::Overflow::Shrink;
    return label;
}

Text& AddParagraph(SceneObject& parent, std::string name, std::string text, const TextStyle& style) {
    Text& paragraph = AddLabel(parent, std::move(name), std::move(text), style);
    paragraph.overflow = Text::Overflow::Wrap;
    paragraph.fitHeight = true;
    return paragraph;
}

Text& AddIcon(SceneObject& parent, std::string symbol, float size, Color color) {
    Text& icon = AddLabel(parent, "Icon", std::move(symbol), {kIconFont, size, color});
    // Shrinking could draw a symbol smaller than `size` when its glyph does not quite fit the
    // square.
    icon.overflow = Text::Overflow::Spill;
    icon.GetRect().Place(anchor::kCenter, {}, Vec2{size});
    return icon;
}

Image& AddPicture(SceneObject& parent, std::string name, const std::string& address) {
    auto& picture = parent.CreateRect(std::move(name)).Add<Image>();
    picture.sprite = Assets::GetTexture(address);
    picture.fit = ImageFit::Contain;
    return picture;
}

SceneObject& AddSpinner(SceneObject& parent, std::string name, float size, Color color) {
    SceneObject& spinner = parent.CreateRect(std::move(name));
    spinner.GetRect().Place(anchor::kCenter, {}, Vec2{size});
    // Both rings have the same size and a border of a seventh of it, 8 units for 56, so the bright
    // one lies right on the faint track that is added before it.
    const auto addRing = [&](const char* ringName, Color ringColor) -> ProceduralImage& {
        ProceduralImage& ring = AddPanel(spinner, ringName, ringColor, ProceduralImage::kRound);
        ring.borderWidth = size / 7;
        ring.GetRect().Place(anchor::kCenter, {}, Vec2{size});
        return ring;
    };
    addRing("Track", color.WithAlpha(0.22f));
    spinner.Add<Loading>().LoadingCircle = addRing("Circle", color);
    return spinner;
}

HorizontalLayout& AddRow(SceneObject& parent, std::string name, float height, float spacing) {
    auto& row = parent.CreateRect(std::move(name)).Add<HorizontalLayout>();
    row.spacing = spacing;
    row.GetRect().AlongTop(height);
    return row;
}

VerticalLayout& AddColumn(SceneObject& parent, std::string name, float spacing) {
    auto& column = parent.CreateRect(std::move(name)).Add<VerticalLayout>();
    column.spacing = spacing;
    column.fitContent = true;
    column.GetRect().AlongTop(0);
    return column;
}

void ShareWidth(SceneObject& child, float share) {
    child.Add<LayoutElement>().flexibleWidth = share;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, ScrollView::Direction direction) {
    SceneObject& view = parent.CreateRect(std::move(name));
    auto& surface = view.Add<Image>();
    // Invisible, but it lets the pointer take hold of the view between the items too.
    surface.color = Color::Clear();
    surface.takesPointer = true;
    view.Add<ClipRect>();

    LayoutRect& content = view.CreateRect("Content").GetRect();
    LayoutRect& track = view.CreateRect("ScrollBar").GetRect();
    constexpr float kBarWidth = 4;
    if (direction == ScrollView::Direction::Vertical) {
        content.AlongTop(0);
        // Moving the left anchor to the right edge turns the fill into a strip that runs from 6 to
        // 2 units left of that edge, hence 4 wide.
        track.Fill({-kBarWidth - 2, kSmall, 2, kSmall}).anchorMin.x = 1;
    } else {
        // With anchor and pivot at the left edge, the content grows to the right as it gets wider.
        content.anchorMax.x = content.pivot.x = 0;
        track.AlongBottom(kBarWidth, 1, kSmall);
    }

    auto& scrollView = view.Add<ScrollView>();
    scrollView.direction = direction;
    scrollView.content = content;
    scrollView.thumb =
        AddPanel(track.Owner(), "Thumb", kGold.WithAlpha(0.85f), ProceduralImage::kRound).GetRect();
    return scrollView;
}

Text& AddPageTitle(SceneObject& area, std::string title) {
    // A shop sign as wide as its lettering, which reads on any backdrop.
    constexpr float kSignHeight = 62;
    auto& sign = area.CreateRect("Sign").Add<HorizontalLayout>();
    // Centres the sign in the header band: (62 - 92) / 2 = -15 leaves 15 units above and below it.
    sign.GetRect().Place(anchor::kTop, {0, (kSignHeight - kHeaderHeight) / 2}, {0, kSignHeight});
    sign.padding = {kLarge, 2, kLarge, 0};
    sign.fitContent = true;
    AddShadow(sign.Owner(), kControlRadius, 12);
    ProceduralImage& board = AddPanel(sign.Owner(), "Board", Mix(kTeal, kInk, 0.15f));
    board.gradientTo = Mix(kTeal, kInk, 0.4f);
    board.Owner().Add<LayoutElement>().ignoreLayout = true;
    AddPanel(board.Owner(), "Rim", kGold).borderWidth = 3;

    Text& label = AddLabel(sign.Owner(), "Title", std::move(title), kPageTitle);
    // The sign starts with no width and fits its content, so the label has to be as wide as its
    // text.
    label.fitWidth = true;
    return label;
}

} // namespace scenes
