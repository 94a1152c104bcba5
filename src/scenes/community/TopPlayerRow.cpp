/*
 * Builds one pressable row of a ranking list and returns its root object. The row's TopUserItem
 * receives the empty number and player labels and takes the button's click.
 */
#include "scenes/community/CommunityParts.h"

#include "community/TopUserItem.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kRowHeight = 88;
/// Gold, silver and bronze.
constexpr Color kMedals[] = {kGold, Color::Hex(0xC9CED8), Color::Hex(0xE0A070)};

} // namespace

SceneObject& AddTopPlayerRow(SceneObject& parent) {
    // Counted before the button joins the parent, so the first row has rank 0 and is named
    // TopPlayer1. The parent must hold nothing but these rows, or names and medals shift.
    const std::size_t rank = parent.ChildCount();
    Button& button = AddBareButton(parent, "TopPlayer" + std::to_string(rank + 1));
    button.GetRect().Place(anchor::kTop, {}, {kCommunityWidth, kRowHeight});
    button.pressedScale = 0.98f;
    auto& row = button.Owner().Add<TopUserItem>();
    button.onClick.Subscribe(row, &TopUserItem::Click);

    SceneObject& plate = AddPanel(FaceOf(button), "Plate", kCream, kCardRadius).Owner();
    // Ranks 0 to 2 read a medal colour; from rank 3 on the row falls back to sand, which keeps the
    // index inside the array.
    const Color medalColor = rank < std::size(kMedals) ? kMedals[rank] : kSand;
    SceneObject& medal = AddPanel(plate, "Medal", medalColor, ProceduralImage::kRound).Owner();
    medal.GetRect().Place(anchor::kLeft, {kMedium, 0}, Vec2{56});
    row.Number = AddLabel(medal, "Number", "", kCardTitle.Sized(28));

    row.Text = AddLabel(plate, "Player", "", kHeading.Sized(20));
    // The wider inset of rank 0 clears the trophy, which covers 48 to 108 from the right edge.
    row.Text->GetRect().Fill(
        {.left = 88, .bottom = kSmall, .right = rank == 0 ? 108.f : 48.f, .top = kSmall});
    row.Text->alignment = anchor::kLeft;
    row.Text->overflow = Text::Overflow::Shrink;
    if (rank == 0)
        AddPicture(plate, "Trophy", "ui/trophy.png").GetRect().Place(anchor::kRight, {-48, 0}, Vec2{60});
    AddIcon(plate, "chevron_right", 32, kMutedInk).GetRect().Place(anchor::kRight, {-12, 0}, Vec2{32});
    return button.Owner();
}

} // namespace scenes
