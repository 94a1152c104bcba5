/*
 * Keeps the chosen hue, saturation and brightness, and sends the mixed colour to `CutHair`
 * whenever one of them is chosen. It also fits the panel and the round handle to the screen, doing
 * so only in frames where a size they depend on has changed.
 */
#include "painting/picker/ColorPicker.h"

#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "haircut/CutHair.h"
#include "shell/pages.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kRingShare = 0.125f;

// The factor is a double, or a size that lies exactly half way would be rounded by the factor's error.
float ScaledToScreen(float baseSize, float exponent) {
    // A screen of 1080 by 1920 gives (10800 + 5760) / 8000 = 2.07, so with an exponent of 1 a base
    // size of 100 becomes 207. An exponent of 0 ignores the screen.
    const double factor = (10.0 * Screen::Width() + 3.0 * Screen::Height()) / 8000;
    return static_cast<float>(RoundToInt(static_cast<float>(baseSize * std::pow(factor, exponent))));
}

} // namespace

void ColorPicker::ChooseHue(float h) {
    hue = Clamp01(h);
    pickColorMat->SetColor(Color::FromHsv(hue, 1, 1));
    PushColor();
}

void ColorPicker::ChooseSaturation(float s) {
    saturation = Clamp01(s);
    PushColor();
}

void ColorPicker::ChooseBrightness(float b) {
    brightness = Clamp01(b);
    PushColor();
}

void ColorPicker::PushColor() const {
    white::pages->CutHair->ChooseColor(Color::FromHsv(hue, saturation, brightness));
}

void ColorPicker::OnFrame() {
    // The bar's height is watched too, because the panel stands on its top edge and must move when
    // the bar alone is resized.
    if (!screenSize.Changed() && bottomPadding == ToolSizeHolder->sizeDelta.y)
        return;
    bottomPadding = ToolSizeHolder->sizeDelta.y;
    rect->sizeDelta.y = ScaledToScreen(baseRectHeight, sizeMultiplier);
    // A bar at y 40 with a height of 160 puts the panel's bottom edge at 200.
    rect->SetLocalPosition({0, ToolSizeHolder->LocalPosition().y + bottomPadding, 0});
}

void PickerCircle::OnFrame() {
    if (!screenSize.Changed())
        return;
    const float size = ScaledToScreen(baseRectSize, sizeMultiplier);
    rect->sizeDelta = {size, size};
    proceduralImage->borderWidth = size * kRingShare;
}
