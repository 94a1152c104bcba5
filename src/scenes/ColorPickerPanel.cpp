#include "painting/picker/ColorPicker.h"
#include "painting/picker/PickAreas.h"
#include "scenes/HaircutExtras.h"

// The picker's components work in pixels, so its rectangles do too, and only what they look like is laid out
// in scaled areas inside them.

namespace scenes {
namespace {

using namespace theme;

constexpr float kPanelHeight = 88;
/// The hue bar runs from the screen's left edge to here, and the square is beside it: one low row hides less
/// hair.
constexpr float kHueShare = 0.58f;
constexpr float kHandleSize = 30;
/// From the screen's sides to the square and to the visible part of the hue bar.
constexpr float kSideInset = 26;
/// From the card's top and bottom to the square: the knob, outline and all, stays on the card at the corners.
constexpr float kSquareInset = kHandleSize / 2 + 4;

/// Lays a rectangle over another and anchors it at a point, for components that read its size delta.
class Covering : public LayoutController {
public:
    explicit Covering(LayoutRect& model) : model(model) {}

    void LayoutBeforeChildren() override {
        GetRect().Place(anchor::kCenter, {}, {});
        GetRect().sizeDelta = model->Size() * Vec2{model->WorldScale() / GetRect().WorldScale()};
        GetRect().SetPosition(model->TransformPoint({model->LocalRect().Center(), 0}));
    }

private:
    Handle<LayoutRect> model;
};

/// Holds the hue's knob on the visible bar when its handle is beyond an end.
class KeptAlong : public LayoutController {
public:
    explicit KeptAlong(LayoutRect& bar) : bar(bar) {}

    void LayoutBeforeChildren() override {
        const auto corners = bar->WorldCorners();
        Vec3 position = GetRect().Parent()->Position();
        position.x = glm::clamp(position.x, corners.front().x, corners.back().x);
        GetRect().SetPosition(position);
    }

private:
    Handle<LayoutRect> bar;
};

/// A pixel rectangle over `model` that takes the finger.
SceneObject& AddTouchArea(SceneObject& panel, std::string name, LayoutRect& model) {
    auto& area = AddPanel(panel, std::move(name), Color::Clear(), 0);
    area.takesPointer = true;
    area.Owner().Add<Covering>(model);
    return area.Owner();
}

/// Its one child is the knob.
SceneObject& AddHandle(SceneObject& parent, std::string name) {
    SceneObject& handle = parent.CreateRect(std::move(name));
    handle.GetRect().Place(anchor::kCenter, {}, Vec2{kHandleSize});
    SceneObject& knob = handle.CreateRect("Knob");
    auto& outline = AddPanel(knob, "Outline", kInk.WithAlpha(0.55f), ProceduralImage::kRound);
    outline.borderWidth = 4;
    outline.GetRect().Fill(Insets::All(-2));

    auto& circle = handle.Add<PickerCircle>();
    circle.rect = handle.GetRect();
    circle.proceduralImage = AddPanel(knob, "Ring", kWhite, ProceduralImage::kRound);
    circle.baseRectSize = kHandleSize;
    return handle;
}

/// Each column has the hue that a finger on it chooses.
TexturePtr MakeRainbow() {
    constexpr int kColumns = 256;
    constexpr float kUsualWidth = 520, kHiddenShare = kSideInset / (kHueShare * kUsualWidth);
    auto rainbow = std::make_shared<Texture>(kColumns, 1);
    for (int x = 0; x < kColumns; ++x) {
        const float hue = glm::mix(kHiddenShare, 1.f, x / (kColumns - 1.f));
        rainbow->SetPixel(x, 0, Color::FromHsv(hue, 1, 1));
    }
    rainbow->Apply();
    return rainbow;
}

void AddSquare(SceneObject& panel, SceneObject& looks, const MaterialPtr& hueMaterial) {
    constexpr float kRadius = 12;
    auto& hue = AddPanel(looks, "Shades", kWhite, kRadius);
    hue.GetRect().Fill({kSideInset, kSquareInset, kSideInset, kSquareInset}).anchorMin.x = kHueShare;
    hue.material = hueMaterial;
    auto& paler = AddPanel(hue.Owner(), "Paler", kWhite, kRadius);
    paler.gradientTo = kWhite.WithAlpha(0);
    paler.horizontalGradient = true;
    AddPanel(hue.Owner(), "Darker", Color::Clear(), kRadius).gradientTo = Color::Black();
    auto& rim = AddPanel(hue.Owner(), "Rim", kSand, kRadius + 1);
    rim.borderWidth = 2.5f;
    rim.GetRect().Fill(Insets::All(-1));

    SceneObject& square = AddTouchArea(panel, "ColorSquare", hue.GetRect());
    auto& pick = square.Add<PickColor>();
    pick.PickRect = square.GetRect();
    pick.Picker = AddHandle(square, "ColorHandle").GetRect();
}

void AddHueBar(SceneObject& panel, SceneObject& looks, const MaterialPtr& hueMaterial) {
    LayoutRect& band = looks.CreateRect("HueBand").GetRect();
    band.anchorMax.x = kHueShare;
    auto& rainbow = AddPanel(band.Owner(), "Rainbow", kWhite, ProceduralImage::kRound);
    rainbow.sprite = MakeRainbow();
    rainbow.GetRect().Fill({.left = kSideInset, .bottom = 28, .top = 28});

    SceneObject& bar = AddTouchArea(panel, "HueBar", band);
    SceneObject& handle = AddHandle(panel, "HueHandle");
    SceneObject& knob = handle.Child(0);
    knob.Add<KeptAlong>(rainbow.GetRect());
    auto& fill = knob.Add<ProceduralImage>();
    fill.cornerRadius = ProceduralImage::kRound;
    fill.material = hueMaterial;

    auto& pick = bar.Add<PickHue>();
    pick.PickRect = bar.GetRect();
    pick.Picker = handle.GetRect();
}

} // namespace

void AddColorPicker(MainScene& scene, const HaircutPage& page) {
    SceneObject& holder = page.beforeCustomer.CreateRect("ColorPicker");
    holder.SetActive(false);
    page.controller.MiddleColorPicker = holder;

    // The bars are laid out in theme units; this is their height in pixels.
    SceneObject& bars = holder.CreateRect("BarsBelow");
    bars.GetRect().AlongBottom(0);
    auto& barsHeight = holder.Add<RectHeightScaler>();
    barsHeight.rect = bars.GetRect();
    barsHeight.baseRectHeight = haircut_layout::kToolSizesTop + kTiny;

    SceneObject& panel = holder.CreateRect("Panel");
    panel.GetRect().AlongBottom(kPanelHeight);
    auto& picker = holder.Add<ColorPicker>();
    picker.rect = panel.GetRect();
    picker.ToolSizeHolder = bars.GetRect();
    picker.baseRectHeight = kPanelHeight;
    picker.pickColorMat = std::make_shared<Material>();
    scene.registry.ColorPicker = picker;

    SceneObject& looks = AddScaledArea(panel, "Looks");
    AddShelf(looks, "Card", 0, kPanelHeight);
    AddSquare(panel, looks, picker.pickColorMat);
    AddHueBar(panel, looks, picker.pickColorMat);
}

} // namespace scenes
