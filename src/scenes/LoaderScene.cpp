/*
 * Builds the scene shown during start-up: two service objects at the root, then one overlay canvas
 * with a LoadingScreen. The canvas gets a backdrop, a dark sheet and a scaled area with logo,
 * progress track and caption. The LoadingScreen receives just the sheet and the bar's rectangle,
 * so the rest stays as laid out here.
 */
#include "foundation/DebugCameraBehaviour.h"
#include "foundation/MemoryCleaner/EmergencyGarbageCollector.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "shell/LoadingScreen.h"

using namespace theme;

namespace scenes {

void BuildLoaderScene() {
    Scenes::CreateRoot("GCCleaner").Add<EmergencyGarbageCollector>();
    Scenes::CreateRoot("DebugCamera").Add<Trimvale::DebugCameraBehaviour>();

    SceneObject& canvas = AddOverlay("Loader", sorting::kPages);
    auto& loader = canvas.Add<LoadingScreen>();
    AddPicture(canvas, "Backdrop", "backdrops/Entrance.png").fit = ImageFit::Cover;
    loader.DarkBG = canvas.CreateRect("Shade").Add<Image>();
    loader.DarkBG->color = kInk;

    SceneObject& area = AddScaledArea(canvas);
    // BuildIntro places its logos with these same numbers; change both together, or the logo jumps
    // between loader and intro.
    AddPicture(area, "Logo", "logo/title.png").GetRect().Place(anchor::kCenter, {0, 80}, {430, 224});

    SceneObject& track = AddPanel(area, "Track", kCream, ProceduralImage::kRound).Owner();
    track.GetRect().Place(anchor::kCenter, {0, -90}, {320, 26});
    SceneObject& groove = track.CreateRect("Groove");
    groove.GetRect().Fill(Insets::All(kTiny));
    ProceduralImage& bar = AddPanel(groove, "Bar", Mix(kCoral, kWhite, 0.25f), ProceduralImage::kRound);
    bar.gradientTo = kCoral;
    loader.loadingBar = bar.GetRect();

    AddLabel(area, "Caption", "Opening the salon…", kHeading.In(kCream))
        .GetRect()
        .Place(anchor::kCenter, {0, -134}, {360, 32});
}

} // namespace scenes
