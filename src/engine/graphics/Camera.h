#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

/// Looks along its object's +Z. A live camera without a target draws the screen every frame; one with a
/// target draws only when told to `Render`.
class Camera : public Component {
public:
    /// The first live camera that draws the screen, or null.
    static Camera* Main();

    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees; for a perspective camera.
    float fieldOfView = 60;
    /// Rays start this far in front of the camera.
    float nearPlane = 0.3f;
    /// The part of the target that is drawn, as fractions of it.
    Rect viewport{0, 0, 1, 1};
    /// Width over height of the view; that of the viewport unless set.
    std::optional<float> aspect;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = kAllLayers;
    RenderTexturePtr targetTexture;

    /// Draws into `targetTexture` now. Overlay canvases are not part of any camera's picture.
    void Render();

    /// The viewport in the target's pixels.
    Rect PixelArea() const;
    float Aspect() const;
    /// From the world to the target's pixels, before the division by w.
    Mat4 WorldToPixels() const;

    /// The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's size at that distance.
    Vec2 HalfExtent(float distance) const;
};

} // namespace engine
