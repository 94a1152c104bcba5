/*
 * Lays out the top of the haircut page: back button and pills on the left, view buttons on the
 * right. All but the back button hang under one items object, so they can be hidden together while
 * the way back stays. Positions are measured from the top corners, with the stopwatch and view
 * buttons centred on the back button's height. The controller or the registry gets the handles
 * that the rest of the game uses to reach these parts.
 */
#include "haircut/CountUp.h"
#include "haircut/view/HandButton.h"
#include "haircut/view/ViewButtons.h"
#include "scenes/HaircutPage.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kViewButtonSize = 48;
/// Between the view buttons: wide enough that the lamps hanging behind the bar cannot seem to join them.
constexpr float kViewButtonGap = kMedium;
constexpr float kPillHeight = 38;
/// From the top of the screen to the middle of the back button.
constexpr float kMiddle = kHeaderHeight / 2;

// The x offset clears the back button. An element is placed by its top edge, so adding half its
// height to -kMiddle brings its centre level with that button.
SceneObject& AddPill(SceneObject& parent, std::string name, float width) {
    SceneObject& pill = AddPanel(parent, std::move(name), kInk.WithAlpha(0.6f), kPillHeight).Owner();
    pill.GetRect().Place(anchor::kTopLeft, {kMedium + kIconButtonSize + kSmall, kPillHeight / 2 - kMiddle},
                         {width, kPillHeight});
    return pill;
}

void AddStopwatch(MainScene& scene, SceneObject& items) {
    SceneObject& pill = AddPill(items, "Stopwatch", 96);
    scene.registry.CountUp = scene.AddController<CountUp>("CountUp");
    scene.registry.CountUp->text = AddLabel(pill, "Time", "00:00:00", kHeading.Sized(17).In(kCream));
}

void AddCoins(CutHair& haircut, SceneObject& items) {
    SceneObject& pill = AddPill(items, "CoinForTatto", 96);
    // Moves the pill below the stopwatch, which AddPill would otherwise put it on top of.
    pill.GetRect().anchoredPosition.y -= kPillHeight + kSmall;
    AddPicture(pill, "Coin", "ui/coin.png").GetRect().Place(anchor::kLeft, {kTiny, 0}, Vec2(30));
    haircut.CoinsCount = AddLabel(pill, "CoinsCount", "0", kHeading.Sized(18).In(kCream));
    // A long number gets smaller instead of running out of the pill, whose width is fixed.
    haircut.CoinsCount->overflow = Text::Overflow::Shrink;
    haircut.CoinsCount->GetRect().Fill({34, kTiny, kSmall, kTiny});
    haircut.CoinForTatto = pill;
    pill.SetActive(false);
}

/// `place` counts from the right.
Button& AddViewButton(SceneObject& items, std::string name, std::string icon, int place) {
    Button& button = AddIconButton(items, std::move(name), std::move(icon), kLightButton, kViewButtonSize);
    // Place 0 sits kMedium from the right edge, and each further place moves 48 + kViewButtonGap
    // to the left. Place 2 thus starts 96 + 3 * kMedium from the edge.
    const Vec2 offset{-kMedium - place * (kViewButtonSize + kViewButtonGap), kViewButtonSize / 2 - kMiddle};
    button.GetRect().Place(anchor::kTopRight, offset, Vec2(kViewButtonSize));
    return button;
}

// Makes no click subscription, unlike the hand button: the behaviour is given the button itself to
// work with.
Button& MakeZoom(Button& button, bool zoomIn) {
    auto& zoom = button.Owner().Add<ZoomButton>();
    zoom.ZoomIn = zoomIn;
    zoom.Button = button;
    return button;
}

HandButton& AddHandButton(SceneObject& items) {
    // The icon is left empty because the two faces added below take turns in its place.
    Button& button = AddViewButton(items, "Hand", "", 2);
    auto& hand = AddClickBehaviour<HandButton>(button);
    hand.hand1Icon = AddIcon(FaceOf(button), "pan_tool", 22).Owner();
    hand.hand2Icon = AddPanel(FaceOf(button), "Panning", kTeal, kViewButtonSize).Owner();
    AddIcon(*hand.hand2Icon, "open_with", 28, kWhite);
    // The open_with icon is a child of this panel, so one switch hides or shows both.
    hand.hand2Icon->SetActive(false);
    return hand;
}

} // namespace

/// The middle of the bar is left open for tall hair.
void AddHaircutTopBar(MainScene& scene, const HaircutPage& parts) {
    CutHair& haircut = parts.controller;
    haircut.TopBar = parts.area.CreateRect("TopBar");
    AddBackButton(*haircut.TopBar, ScreenType::MainMenu);

    SceneObject& items = haircut.TopBar->CreateRect("TopBarItems");
    haircut.TopBarItems = items;
    AddStopwatch(scene, items);
    AddCoins(haircut, items);
    haircut.ZoomInButton = MakeZoom(AddViewButton(items, "ZoomIn", "zoom_in", 0), true);
    haircut.ZoomOutButton = MakeZoom(AddViewButton(items, "ZoomOut", "zoom_out", 1), false);
    haircut.HandButton = AddHandButton(items);
}

} // namespace scenes
