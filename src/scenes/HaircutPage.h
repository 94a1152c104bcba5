#pragma once

#include "engine/graphics/Mesh.h"
#include "haircut/CutHair.h"
#include "scenes/MainScene.h"

namespace scenes {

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
};

/// The cast as the baked table gives it, in the order of the selection grid.
std::shared_ptr<CharacterInfoList> LoadCast();
std::vector<ToolInfo> LoadTools();

HaircutPage BuildHaircutPage(MainScene& scene);

} // namespace scenes
