/*
 * Fits canvases to the screen or a camera's view, and converts between layout rectangles and
 * screen pixels through a `DrawContext` for the canvas above the rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/Screen.h"
#include "engine/graphics/Drawable.h"

namespace engine {
namespace {

DrawContext ScreenContextOf(const LayoutRect& rect) {
    const Canvas* canvas = rect.Owner().GetInParents<Canvas>();
    if (canvas && canvas->IsOverlay())
        return {rect.LocalToWorld()};
    // An overlay's world units are already pixels; anything else needs a camera, its canvas's own
    // or else the main one.
    const Camera* camera = canvas && canvas->camera ? canvas->camera.Get() : Camera::Main();
    return {(camera ? camera->WorldToPixels() : Mat4{1}) * rect.LocalToWorld()};
}

} // namespace

bool Canvas::IsOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && !camera);
}

void Canvas::LayoutBeforeChildren() {
    LayoutRect& rect = GetRect();
    if (IsOverlay()) {
        rect.Place(anchor::kCenter, {}, Screen::Size());
        // A 1920 by 1080 screen gives (960, 540), which puts the lower left corner at the origin.
        rect.SetLocalPosition({rect.sizeDelta / 2.f, 0});
        rect.localRotation = {};
        rect.localScale = Vec3{1};
    } else if (renderMode == RenderMode::ScreenSpaceCamera) {
        const Rect area = camera->PixelArea();
        const Vec3 center = camera->ScreenToWorldPoint({area.Center(), planeDistance});
        const Vec3 top = camera->ScreenToWorldPoint({area.Center().x, area.Max().y, planeDistance});
        rect.Place(anchor::kCenter, {}, area.Size());
        rect.SetLocalPosition(center);
        rect.localRotation = camera->GetTransform().Rotation();
        // Centre to top is half the view's height: 5 world units over 1000 pixels give 5 * 2 /
        // 1000 = 0.01 per pixel. The lower bound avoids dividing by zero.
        rect.localScale = Vec3{glm::distance(center, top) * 2 / std::max(area.height, 1.f)};
    }
}

float CanvasScaler::Scale() {
    return Screen::InterfaceScale();
}

void CanvasScaler::Cover(float scale) {
    // Anchors that span 1 / scale of the parent follow its size without further help.
    LayoutRect& rect = GetRect().Fill();
    // At scale 2 the anchors are 0.25 and 0.75: half the parent, doubled again by `localScale`.
    rect.anchorMin = Vec2{0.5f - 0.5f / scale};
    rect.anchorMax = Vec2{0.5f + 0.5f / scale};
    rect.localScale = Vec3{scale};
}

Rect ScreenRect(const LayoutRect& rect) {
    return ScreenContextOf(rect).PixelBounds(rect.LocalRect());
}

Vec2 ScreenToLocalPoint(const LayoutRect& rect, Vec2 screenPoint) {
    // A screen point without a local counterpart gives (0, 0).
    return ScreenContextOf(rect).ToLocal(screenPoint).value_or(Vec2{0});
}

} // namespace engine
