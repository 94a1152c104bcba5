/*
 * Sizes and positions interface rectangles by walking down the object tree. On each object the
 * controllers run once before its children and again after them, so that children see the width
 * their parent was given and the parent sees the heights its children came to. Line and grid
 * layouts collect their members afresh on each run and write anchors, size and position straight
 * into them, where the next level down reads them. An inactive object ends the walk for its whole
 * subtree.
 */
#include "engine/ui/Layout.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A child that takes part in a layout. `element` is null for a child without a `LayoutElement`,
// which then has no share.
struct Member {
    LayoutRect* rect;
    const LayoutElement* element;

    float Length(int axis) const {
        const float preferred = !element    ? -1
                                : axis == 0 ? element->preferredWidth
                                            : element->preferredHeight;
        // A flexible child's own size is the result of the last layout, and so no wish.
        return preferred >= 0 ? preferred : Share(axis) > 0 ? 0 : rect->sizeDelta[axis];
    }
    float Share(int axis) const {
        return !element ? 0 : axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    }
};

// Keeps the order of the children, which becomes their order on the screen. A child that is left
// out takes up no cell and no spacing.
std::vector<Member> MembersOf(const SceneObject& group) {
    std::vector<Member> members;
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        const SceneObject& child = group.Child(i);
        const LayoutElement* element = child.Get<LayoutElement>();
        if (child.IsActiveSelf() && child.FindRect() && !child.IsBeingDestroyed() &&
            !(element && element->ignoreLayout))
            members.push_back({child.FindRect(), element});
    }
    return members;
}

/// `corner` is the rectangle's upper left, measured rightwards and downwards from its parent's.
void PlaceFromTopLeft(LayoutRect& rect, Vec2 corner, Vec2 size) {
    // With both anchors on one point, `sizeDelta` is the size itself, whatever the parent
    // measures.
    rect.anchorMin = rect.anchorMax = anchor::kTopLeft;
    rect.sizeDelta = size;
    // Local y points up, so the lower edge is at -corner.y - size.y, and size * pivot leads from
    // there to the pivot. A corner of (10, 20), a size of (100, 40) and a central pivot give (60,
    // -40).
    rect.anchoredPosition = Vec2{corner.x, -corner.y - size.y} + size * rect.pivot;
}

} // namespace

void RebuildLayout(SceneObject& top) {
    if (!top.IsActiveSelf())
        return;
    top.ForEachLive<LayoutController>(
        [](LayoutController& controller) { controller.LayoutBeforeChildren(); });
    // Fitted after this object's own controllers have run, and before the second run of its
    // parent's controllers reads the size.
    top.ForEachLive<Text>([](Text& text) { text.FitRect(); });
    for (std::size_t i = 0; i < top.ChildCount(); ++i)
        RebuildLayout(top.Child(i));
    top.ForEachLive<LayoutController>([](LayoutController& controller) { controller.LayoutAfterChildren(); });
}

void RebuildAllLayouts() {
    for (SceneObject* root : Runtime::Current().world.Roots())
        RebuildLayout(*root);
}

void LinearLayout::Arrange() {
    const std::vector<Member> members = MembersOf(Owner());
    const int across = 1 - axis;
    const Vec2 leadingPadding{padding.left, padding.top};
    const Vec2 totalPadding = leadingPadding + Vec2{padding.right, padding.bottom};
    const Vec2 slackBefore{alignment.x, 1 - alignment.y};

    // The sizes are unsigned, so an empty list must not reach the subtraction.
    float length = members.empty() ? 0 : spacing * static_cast<float>(members.size() - 1);
    float shares = 0;
    for (const Member& member : members) {
        length += member.Length(axis);
        shares += member.Share(axis);
    }

    LayoutRect& rect = GetRect();
    Vec2 size = rect.Size();
    // Must precede `room`: the rectangle then matches its line, `spare` comes to 0 and flexible
    // children get no more than their preferred length.
    if (fitContent) {
        size[axis] = length + totalPadding[axis];
        rect.SetSize(size);
    }
    const Vec2 room = size - totalPadding;
    const float spare = room[axis] - length;

    Vec2 corner = leadingPadding;
    // Flexible children use up the spare room themselves; without them it shifts the whole line. A
    // negative `spare` shifts it too, so a centred line that is too long overflows equally at both
    // ends.
    if (shares == 0)
        corner[axis] += spare * slackBefore[axis];
    for (const Member& member : members) {
        Vec2 childSize;
        // With 60 to spare and shares of 1 and 2, the children gain 20 and 40. When the line is
        // too long nothing is taken away from them.
        childSize[axis] =
            member.Length(axis) + (shares > 0 ? std::max(spare, 0.f) * member.Share(axis) / shares : 0);
        childSize[across] = stretchChildren ? room[across] : member.Length(across);
        corner[across] = leadingPadding[across] + (room[across] - childSize[across]) * slackBefore[across];
        PlaceFromTopLeft(*member.rect, corner, childSize);
        corner[axis] += childSize[axis] + spacing;
    }
}

void GridLayout::LayoutBeforeChildren() {
    LayoutRect& rect = GetRect();
    const float width = rect.Size().x;
    const float room = width - padding.left - padding.right;

    Vec2 cell = glm::max(cellSize, Vec2{1});
    int perRow = columns;
    // A fixed count scales both sides of the cell, which keeps its shape. Otherwise n cells need n
    // - 1 gaps, so one gap is added to the room: 320 wide with cells of 100 and gaps of 10 gives
    // 330 / 110 = 3. The 0.01 keeps an exact fit from losing a column to rounding.
    if (columns > 0)
        cell *= (room - spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns) / cell.x;
    else
        perRow = std::max(1, RoundToInt(std::floor((room + spacing.x + 0.01f) / (cell.x + spacing.x))));
    const Vec2 pitch = cell + spacing;
    const Vec2 first{padding.left + (room + spacing.x - pitch.x * static_cast<float>(perRow)) / 2,
                     padding.top};

    int count = 0;
    for (const Member& member : MembersOf(Owner())) {
        PlaceFromTopLeft(*member.rect, first + pitch * Vec2{count % perRow, count / perRow}, cell);
        ++count;
    }
    // Rounds up: 7 cells at 3 per row make 3 rows. Without children the height is the padding
    // alone.
    const int rows = (count + perRow - 1) / perRow;
    rect.SetSize({width, padding.top + padding.bottom +
                             std::max(0.f, pitch.y * static_cast<float>(rows) - spacing.y)});
}

void AspectRatioFitter::LayoutBeforeChildren() {
    if (!(aspectRatio > 0))
        return;
    LayoutRect& rect = GetRect();
    if (mode == Mode::HeightFromWidth) {
        rect.SetSize(rect.Size().x * Vec2{1, 1 / aspectRatio});
        return;
    }
    // `Fill` resets anchors, pivot and offsets, so the size read here is the parent's and the
    // result is centred on it. In a parent of 400 by 200, a ratio of 1 gives 200 by 200 to fit and
    // 400 by 400 to cover.
    const Vec2 room = rect.Fill().Size();
    const float width = mode == Mode::FitInParent ? std::min(room.x, room.y * aspectRatio)
                                                  : std::max(room.x, room.y * aspectRatio);
    rect.SetSize({width, width / aspectRatio});
}

} // namespace engine
