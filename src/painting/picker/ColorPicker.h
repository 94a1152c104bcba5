#pragma once

#include "engine/graphics/Material.h"
#include "engine/ui/LayoutRect.h"
#include "shell/Scalers.h"

namespace engine {
class ProceduralImage;
}

// These give sizes in pixels, so they belong outside any `CanvasScaler`.

/// The colour that the player has chosen for the hair, and the panel that it is chosen on.
class ColorPicker : public engine::Component {
public:
    /// The panel, and the bar that it stands on. Both have their pivot on the bottom edge.
    engine::Handle<engine::LayoutRect> rect, ToolSizeHolder;
    float baseRectHeight = 0;
    /// The exponent of the screen-size factor.
    float sizeMultiplier = 1;
    /// Tinted with the pure hue.
    engine::MaterialPtr pickColorMat;

    /// From 0 to 1.
    float hue = 0, saturation = 1, brightness = 1;

    /// Each passes the new colour on to the brush.
    void ChooseHue(float h);
    void ChooseSaturation(float s);
    void ChooseBrightness(float b);

protected:
    void OnStart() override { ChooseHue(0); }
    void OnFrame() override;

private:
    void PushColor() const;

    float bottomPadding = 0;
    ScreenSizeWatch screenSize;
};

/// A round handle that sizes itself to the screen.
class PickerCircle : public engine::Component {
public:
    engine::Handle<engine::LayoutRect> rect;
    /// The ring.
    engine::Handle<engine::ProceduralImage> proceduralImage;
    float baseRectSize = 0;
    float sizeMultiplier = 1;

protected:
    void OnFrame() override;

private:
    ScreenSizeWatch screenSize;
};
