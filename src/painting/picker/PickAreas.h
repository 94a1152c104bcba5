#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"

/// A rectangle with a handle, which follows the finger from a press until it lifts.
class PickArea : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::LayoutRect> Picker;
    /// Anchored at a point, so that its size delta is its size.
    engine::Handle<engine::LayoutRect> PickRect;

    /// Of the finger, on the screen.
    engine::Vec2 position;
    bool picking = false;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { picking = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The hue bar. It reads the finger's distance from the screen's left edge, so it must start there and be
/// measured in pixels. Its handle is its sibling.
class PickHue : public PickArea {
public:
    /// Not limited to the bar.
    float hue = 0;

protected:
    void OnFrame() override;
};

/// The square, with saturation to the right and brightness upwards. Its handle is its child.
class PickColor : public PickArea {
public:
    /// Not limited to the square.
    float saturation = 1, brightness = 1;

    /// Its y is measured from the top of the screen. For an overlay canvas, whose world is the screen.
    static engine::Rect LayoutRectToScreenSpace(const engine::LayoutRect& rect);

protected:
    void OnFrame() override;
};
