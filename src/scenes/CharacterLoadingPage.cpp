/*
 * Builds the screen shown while a customer is being loaded: a mirror with a portrait and a
 * progress ring, a caption and a card with tips. The builders return the parts that change, and
 * BuildCharacterLoadingPage hands them to WaitingCustomer along with the texts to show.
 */
#include "haircut/selection/WaitingCustomer.h"
#include "scenes/HaircutExtras.h"
#include "shell/MenuScreens.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kMirrorSize = 330, kRingThickness = 12;

/// A round mirror with the customer in it and the progress round its rim.
Image& AddMirror(SceneObject& area) {
    SceneObject& mirror = AddCard(area, "Mirror", ProceduralImage::kRound);
    mirror.GetRect().Place(anchor::kCenter, {0, 120}, Vec2{kMirrorSize});
    AddLoadProgressRing(mirror, kRingThickness).GetRect().Fill(Insets::All(kSmall));

    auto& glass = AddPanel(mirror, "Glass", Color::Hex(0xE4F6F3), ProceduralImage::kRound);
    glass.gradientTo = Color::Hex(0xA9E3DD);
    // The ring sits kSmall inside the mirror and is kRingThickness wide, so adding kSmall once
    // more leaves an equal gap between ring and glass.
    glass.GetRect().Fill(Insets::All(2 * kSmall + kRingThickness));
    return AddPanel(glass.Owner(), "Portrait", kWhite, ProceduralImage::kRound);
}

Text& AddTipCard(SceneObject& area) {
    SceneObject& card = AddCard(area, "TipCard");
    card.GetRect().Place(anchor::kCenter, {0, -220}, {430, 112});
    SceneObject& disc = AddPanel(card, "Disc", kGold, ProceduralImage::kRound).Owner();
    disc.GetRect().Place(anchor::kLeft, {kMedium + kTiny, 0}, {56, 56});
    AddIcon(disc, "lightbulb_outline", 32);

    Text& tip = AddLabel(card, "Tip", "");
    tip.alignment = anchor::kLeft;
    // The tips differ in length but share this one card, so a long one gets smaller instead of
    // running over the edge.
    tip.overflow = Text::Overflow::Shrink;
    tip.GetRect().Fill({.left = 92, .bottom = kSmall, .right = kMedium, .top = kSmall});
    return tip;
}

} // namespace

SceneObject& AddLoadProgressRing(SceneObject& parent, float thickness) {
    auto& track = AddPanel(parent, "Progress", kSand, ProceduralImage::kRound);
    auto& ring = AddPanel(track.Owner(), "Ring", kCoral, ProceduralImage::kRound);
    // Track and ring need the same thickness for the coloured part to cover the pale one exactly.
    // The track is returned, so placing it places both.
    track.borderWidth = ring.borderWidth = thickness;
    ring.fillOrigin = FillOrigin::Top;
    track.Owner().Add<LoadProgressRing>().ring = ring;
    return track.Owner();
}

void BuildCharacterLoadingPage(MainScene& scene) {
    auto [controller, page, area] = scene.AddScreen<LoadingCharacterForCut>(
        "CharacterLoading", ScreenType::LoadingCharacterForCut, BackgroundType::Bricks);
    scene.registry.LoadingCharacterForCut = controller;
    AddBackButton(area, ScreenType::ChooseCharacter);

    auto& customer = page.Add<WaitingCustomer>();
    customer.portrait = AddMirror(area);
    SceneObject& signPost = area.CreateRect("SignPost");
    // The mirror ends at 120 - 165 = -45 and the tip card begins at -220 + 56 = -164, so a caption
    // centred on -100 falls between them.
    signPost.GetRect().Place(anchor::kCenter, {0, -100}, {0, kHeaderHeight});
    customer.caption = AddPageTitle(signPost, "");
    customer.captions = {"Come on in…", "Taking a seat…", "Tying the cape…", "Ready for a trim!"};
    customer.tip = AddTipCard(area);
    customer.tips = {
        "Snip across a lock from one side to the other, then lift your finger to see it fall.",
        "Turn the head with the arrows. There is hair on all four sides!",
        "Clippers leave a buzz, and the razor takes it down to the skin.",
        "Go over the same spot with the fade tool to blend it smoothly.",
        "Zoom in and pick a small size for sharp lines and patterns.",
        "Cut too much? Undo brings it back, until you turn the head.",
    };
}

} // namespace scenes
