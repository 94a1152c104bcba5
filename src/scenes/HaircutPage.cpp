/*
 * Assembles the haircut page in an order that its parts depend on. The controller and its data
 * come first, then the stroke objects and switches, then the layers from wallpaper to customer to
 * bars. Each later step reads handles that an earlier one stored in the controller or registry, or
 * takes its parents from the HaircutPage. While the player draws, the sampler finds points on the
 * portrait layer and passes them to the painter, which sits on the same object.
 */
#include "scenes/HaircutPage.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/TouchGestures.h"
#include "haircut/Wallpapers.h"
#include "haircut/tools/HairPainter.h"
#include "haircut/tools/ToolCursor.h"
#include "haircut/tools/Vexl_HoldToRaycastSubstep.h"
#include "shell/ToggleButton.h"

namespace scenes {
namespace {

/// No tool's opacity is above this.
constexpr float kMostOpacity = 20;
constexpr float kToolVolume = 0.8f;
/// Tools are shown at half of this at most.
constexpr float kCursorSize = 250;
/// Where the tools' pictures have their working end.
const Vec2 kToolTip{0.25f, 0.75f};

/// The sampler comes after the controller in scene order, so a finger that the controller's frame step lets
/// through is sampled in that same frame. It is apart from the page so that a stroke always gets its end.
void AddStrokes(MainScene& scene, CutHair& haircut) {
    haircut.gestures = scene.AddController<TouchGestures>("TouchGestures");

    auto& painter = scene.AddController<HairPainter>("HairPainter");
    painter.haircut = haircut;
    painter.MaxOpacity = kMostOpacity;
    painter.Brush.Color = Color::FromHsv(0, 1, 1);
    haircut.Vexl_Painter = painter;

    auto& sampler = painter.Owner().Add<Vexl_HoldToRaycastSubstep>();
    sampler.Camera = scene.registry.Camera;
    // The mask has one bit for each layer, so strokes meet the customer and pass through the bars
    // and panels.
    sampler.LayerMask = 1 << layer::kPortrait;
    sampler.SearchUsing = Vexl_HoldToRaycastSubstep::SearchType::BetweenAll;
    sampler.OnHit.Subscribe(painter, [&painter](painting::Vexl_Point* point) { painter.PaintAt(point); });
    haircut.Vexl_HoldToRaycastSubstep = sampler;

    haircut.toolAudioSource = painter.Owner().Add<AudioSource>();
    // A stroke can last any length of time, so the sound repeats until it is stopped.
    haircut.toolAudioSource->loop = true;
    haircut.toolAudioSource->volume = kToolVolume;
}

void AddToolCursor(MainScene& scene, SceneObject& area) {
    SceneObject& object = area.CreateRect("ToolCursor");
    // The pivot is the point that lands on the cursor's position. At 250 units a side it lies 62.5
    // from the left and 187.5 from the bottom, so the working end of the tool is there and not the
    // picture's middle.
    object.GetRect().Place(anchor::kCenter, {}, Vec2(kCursorSize)).pivot = kToolTip;
    auto& cursor = object.Add<ToolCursor>();
    cursor.Image = object.Add<Image>();
    cursor.Image->SetEnabled(false);
    scene.registry.ToolCursor = cursor;
}

void WireSwitches(const MainScene& scene, CutHair& haircut) {
    haircut.ShowToolToggle = scene.toolCursorSwitch;
    haircut.ShowToolToggle->toggle.Subscribe(haircut, &CutHair::ToggleToolDuringHaircut);
    haircut.ToolSoundsToggle = scene.toolSoundsSwitch;
    haircut.ToolSoundsToggle->toggle.Subscribe(haircut, &CutHair::ToggleToolSounds);
}

} // namespace

SceneObject& AddShelf(SceneObject& parent, std::string name, float bottom, float height) {
    SceneObject& card = AddCard(parent, std::move(name));
    card.GetRect().AlongBottom(height, bottom, haircut_layout::kMargin);
    return card;
}

HaircutPage BuildHaircutPage(MainScene& scene) {
    const auto [haircut, page, area] =
        scene.AddScreen<CutHair>("CutHair", ScreenType::CutHair, BackgroundType::Salon);
    scene.registry.CutHair = haircut;
    haircut.ScriptableCharacterInfosList = LoadCast();
    // Must be filled before AddToolSizes, which looks for the largest size count among the tools.
    haircut.Tools = LoadTools();
    AddStrokes(scene, haircut);
    WireSwitches(scene, haircut);

    haircut.WallpaperImage = page.CreateRect("WallpaperImage").Add<Image>();
    haircut.WallpaperImage->fit = ImageFit::Cover;
    SceneObject& behind = page.CreateRect("BehindCustomer");
    behind.layer = layer::kPortrait;
    const Customer customer = AddCustomer(scene, haircut, page);
    SceneObject& before = page.CreateRect("BeforeCustomer");
    // The area came with the screen and so precedes the children added since; as the last sibling
    // it is drawn over the customer.
    area.MoveToLastSibling();

    HaircutPage parts{haircut, page, behind,         customer.front,
                      before,  area, customer.scalp, customer.layerMesh};
    // Added before the bars, so that they cover the cursor where the two meet.
    AddToolCursor(scene, area);
    AddHaircutTopBar(scene, parts);
    AddHaircutBottomBar(scene, parts);
    AddToolSizes(scene, parts);
    // Set last and therefore still empty in the parts that the steps above receive.
    parts.wallpaperToPictures = AddWallpaperPanel(scene, parts);
    return parts;
}

} // namespace scenes
