#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class RenderMode {
    /// Drawn over every camera's picture; its world positions are screen positions.
    ScreenSpaceOverlay,
    /// Stands in the world, moved and scaled every frame to fill its camera's view.
    ScreenSpaceCamera,
    /// Stands in the world and stays as it was last placed.
    WorldSpace
};

/// The root of an interface tree, on a root object made with `Scenes::CreateRootRect`. On the screen, one of
/// its units is one pixel.
class Canvas : public LayoutController {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> camera;
    /// How far in front of the camera it stands. With the camera at z = -10, that is the plane z = 0.
    float planeDistance = 10;
    /// Roots are drawn in ascending order of this; a root that is no canvas counts as 0.
    int sortingOrder = 0;

    /// A camera-space canvas without a camera is one too.
    bool IsOverlay() const;
    void LayoutBeforeChildren() override;

protected:
    void OnEnable() override { LayoutBeforeChildren(); }
};

/// Makes its rectangle cover its parent with units of `Screen::InterfaceScale()` pixels, so that what lies
/// inside is laid out once for every screen. While disabled, a unit is a pixel again.
class CanvasScaler : public LayoutController {
public:
    void LayoutBeforeChildren() override { Cover(Scale()); }

protected:
    void OnEnable() override { Cover(Scale()); }
    void OnDisable() override { Cover(1); }

private:
    static float Scale();
    void Cover(float scale);
};

/// Fades or disables a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksPointer = true;
};

/// Nothing below this object is drawn or hit outside its rectangle.
class ClipRect : public Component {};

/// The upright box around a layout rectangle, in screen pixels.
Rect ScreenRect(const LayoutRect& rect);
/// The point of a layout rectangle's own space that lies under a screen point.
Vec2 ScreenToLocalPoint(const LayoutRect& rect, Vec2 screenPoint);

} // namespace engine
