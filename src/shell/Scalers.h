#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayout;
class Text;
class TextInput;
} // namespace engine

// Components that size interface elements to the screen. They give pixels, so they belong outside any
// `CanvasScaler`, or the factor would count twice; `RectHeightScaler` and `GridResizer` work anywhere.

/// Remembers the screen size that a scaler last acted on.
class ScreenSizeWatch {
public:
    /// True on the first call, and afterwards once for each change.
    bool Changed();

private:
    engine::Vec2i screenSize{0, 0};
};

class FontSizeScaler : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    float baseTextSize = 0;
    /// The exponent of the screen-size factor.
    float sizeMultiplier = 1;

protected:
    void OnFrame() override;

private:
    ScreenSizeWatch screenSize;
};

class InputFontSizeScaler : public engine::Component {
public:
    engine::Handle<engine::TextInput> input;
    float baseTextSize = 0;
    float sizeMultiplier = 1;

protected:
    void OnFrame() override;

private:
    ScreenSizeWatch screenSize;
};

/// Heights here are size deltas: what a rectangle asks for beyond its anchors.
class RectHeightScaler : public engine::Component {
public:
    engine::Handle<engine::LayoutRect> rect;
    /// Optional, as a pair: `restOfTheSpace` gets what `rect` leaves of `parent`.
    engine::Handle<engine::LayoutRect> parent;
    engine::Handle<engine::LayoutRect> restOfTheSpace;
    float baseRectHeight = 0;
    /// A plain factor.
    float sizeMultiplier = 1;

protected:
    void OnFrame() override;

private:
    float lastParentHeight = 0;
    float lastRectHeight = 0;
    ScreenSizeWatch screenSize;
    float currentSizeMultiplier = 0;
};

/// Chooses a grid's cells for each row from the screen's shape, within `minRows` and `maxRows`.
class GridResizer : public engine::Component {
public:
    engine::Handle<engine::LayoutRect> GridRect;
    engine::Handle<engine::GridLayout> GridLayout;
    int minRows = 1;
    int maxRows = 5;
    /// The fraction of the width that is not cells.
    float spacingPercent = 0;
    float cellHeightMultiplier = 1;

protected:
    void OnFrame() override;
    /// Being hidden may have stopped the routine before it acted.
    void OnDisable() override { screenSize = {}; }

private:
    engine::Routine ResizeAfterLayout();

    ScreenSizeWatch screenSize;
};
