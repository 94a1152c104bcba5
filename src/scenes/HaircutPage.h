#pragma once

#include "engine/graphics/Mesh.h"
#include "haircut/CutHair.h"
#include "scenes/MainScene.h"

class ChnageBG;

namespace scenes {

/// The scale of the character holder, which sets the size of every brush: the largest scissors come out a
/// twelfth of the picture wide. Much less, and the samples of a closely zoomed stroke no longer meet.
inline constexpr float kCharacterScale = 4.3f;

/// The groups of the two layers that tools reach.
namespace paint_group {
inline constexpr int kHair = 0, kWhiskers = 1;
} // namespace paint_group

/// The bands of the haircut page, in theme units.
namespace haircut_layout {
inline constexpr float kTopBarHeight = 84;
inline constexpr float kBottomBarHeight = 100;
/// From the screen's bottom edge to the top of the strip of tool sizes, which stands on the bottom bar.
inline constexpr float kToolSizesTop = 184;
/// Between a bar or panel and the screen's sides.
inline constexpr float kMargin = 10;
} // namespace haircut_layout

/// The haircut page while it is being built: where selfies, stickers and pictures add their parts. The layers
/// of the customer and the bars are in `controller`.
struct HaircutPage {
    CutHair& controller;
    /// Its units are pixels.
    SceneObject& page;
    /// Fills the page, over the wallpaper and behind the customer. On `layer::kPortrait`.
    SceneObject& behindCustomer;
    /// Covers the customer's square, in front of the hair, and zooms and pans with it. It is 1024 units a
    /// side. On `layer::kPortrait`.
    SceneObject& onCustomer;
    /// Fills the page, in front of the customer and behind the bars.
    SceneObject& beforeCustomer;
    /// The scaled area that holds the bars; a panel added to it lies over them.
    SceneObject& area;
    /// Under the character holder, at the hair's place: for the scalp polygon and the falling-hair detector.
    SceneObject& scalp;
    /// The quad of every layer. Its picture reads the right way round after half a turn about Y.
    MeshPtr layerMesh;
    /// Copies each wallpaper that is chosen to its `Background`, once that is set.
    Handle<ChnageBG> wallpaperToPictures;
};

/// The cast as the baked table gives it, in the order of the selection grid.
std::shared_ptr<CharacterInfoList> LoadCast();
std::vector<ToolInfo> LoadTools();

HaircutPage BuildHaircutPage(MainScene& scene);

// The steps of `BuildHaircutPage`.

struct Customer {
    SceneObject& front;
    SceneObject& scalp;
    MeshPtr layerMesh;
};
/// The zooming view with the customer's layers, as the next child of `page`.
Customer AddCustomer(MainScene& scene, CutHair& haircut, SceneObject& page);
void AddHaircutTopBar(MainScene& scene, const HaircutPage& parts);
void AddHaircutBottomBar(MainScene& scene, const HaircutPage& parts);
void AddToolSizes(MainScene& scene, const HaircutPage& parts);
ChnageBG& AddWallpaperPanel(MainScene& scene, const HaircutPage& parts);

/// A card across the page, `bottom` above the screen's lower edge.
SceneObject& AddShelf(SceneObject& parent, std::string name, float bottom, float height);
/// Adds a `Behaviour` to the button, and calls its `OnClick` at every click.
template <class Behaviour>
Behaviour& AddClickBehaviour(Button& button) {
    auto& behaviour = button.Owner().Add<Behaviour>();
    button.onClick.Subscribe(behaviour, &Behaviour::OnClick);
    return behaviour;
}

} // namespace scenes
