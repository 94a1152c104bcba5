/*
 * Resizes text, rectangles and grids when the screen size changes. Each scaler polls its own
 * `ScreenSizeWatch` every frame, so the first frame always applies a size and later ones cost only
 * a comparison. The grid alone puts its work off to the end of the frame.
 */
#include "shell/Scalers.h"

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

float ScaledFontSize(float baseTextSize, float sizeMultiplier) {
    // With a base of 20, a factor of 2 and an exponent of 0.5 this gives 28. An exponent of 0
    // keeps the base size on every screen.
    return static_cast<float>(RoundToInt(baseTextSize * std::pow(Screen::InterfaceScale(), sizeMultiplier)));
}

int CellsPerRow(float aspect) {
    int cells = 1;
    // Each threshold reached adds a cell: an aspect of 1.0 passes 0.5 and 0.8 and gives three.
    for (const float threshold : {0.5f, 0.8f, 1.1f, 1.4f})
        cells += aspect >= threshold;
    return cells;
}

} // namespace

bool ScreenSizeWatch::Changed() {
    return std::exchange(screenSize, Screen::Size()) != Screen::Size();
}

void FontSizeScaler::OnFrame() {
    if (screenSize.Changed())
        text->fontSize = ScaledFontSize(baseTextSize, sizeMultiplier);
}

void InputFontSizeScaler::OnFrame() {
    if (screenSize.Changed())
        input->textComponent->fontSize = ScaledFontSize(baseTextSize, sizeMultiplier);
}

void RectHeightScaler::OnFrame() {
    if (screenSize.Changed() || sizeMultiplier != currentSizeMultiplier) {
        const float scale = Screen::InterfaceScale();
        const auto pixels = static_cast<float>(RoundToInt(sizeMultiplier * baseRectHeight * scale));
        const auto* area = rect->Owner().GetInParents<CanvasScaler>();
        // An enabled `CanvasScaler` multiplies by the factor itself, so it is divided out here:
        // 150 pixels at a factor of 1.5 become 100 units.
        rect->sizeDelta.y = area && area->IsEnabled() ? pixels / scale : pixels;
        currentSizeMultiplier = sizeMultiplier;
    }
    if (!restOfTheSpace || !parent)
        return;
    if (parent->sizeDelta.y != lastParentHeight || rect->sizeDelta.y != lastRectHeight) {
        lastParentHeight = parent->sizeDelta.y;
        lastRectHeight = rect->sizeDelta.y;
        restOfTheSpace->sizeDelta.y = lastParentHeight - lastRectHeight;
    }
}

void GridResizer::OnFrame() {
    if (screenSize.Changed())
        StartRoutine(ResizeAfterLayout());
}

Routine GridResizer::ResizeAfterLayout() {
    // The grid's own width is read below, and it follows the new screen only after layout has run.
    co_await EndOfFrame{};
    const auto cells =
        static_cast<float>(std::max({std::min(CellsPerRow(Screen::Aspect()), maxRows), minRows, 1}));
    const float width = GridRect->Size().x;
    const float cellWidth = width * (1 - spacingPercent) / cells;
    GridLayout->cellSize = {cellWidth, cellWidth * cellHeightMultiplier};
    // A width of 1000 with a spacing of 0.1 and four cells gives cells of 225 and gaps of 12.5.
    GridLayout->spacing = Vec2{width * spacingPercent / (2 * cells)};
}
