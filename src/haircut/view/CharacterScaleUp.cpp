#include "haircut/view/CharacterScaleUp.h"

#include "engine/Screen.h"
#include "engine/ui/LayoutRect.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kHeightShare = 0.2f;
constexpr float kClosestZoom = 15, kFarthestZoom = 0.2f;

/// Unlike `std::clamp`, defined for an empty range, where the lower bound wins.
float Limited(float value, float lowest, float highest) {
    return std::max(lowest, std::min(value, highest));
}

float ZoomStep(float zoom, float amount) {
    return std::abs(zoom - std::abs((1 - amount) * zoom));
}

} // namespace

void RectScaleWithScreen::Resize() {
    screenSize = Screen::Size();
    if (scaleMultiplier == 0)
        scaleMultiplier = 1;

    const float extent = screenSize.x + (scaleConsidersScreenHeight ? kHeightShare * screenSize.y : 0);
    const float screenTerm = Limited(extent / baseScreenSize, minScaleFactor, maxScaleFactor);
    const float share =
        std::pow(scaleMultiplier * (screenTerm - minScaleFactor) / maxScaleFactor, 1 / increaseSpeed);
    scaleFactor = minScaleFactor + (maxScaleFactor - minScaleFactor) * share;

    Transform& transform = GetTransform();
    const float oldScale = transform.localScale.x;
    transform.localScale =
        defaultSize * Vec3(scaleX ? scaleFactor : 1, scaleY ? scaleFactor : 1, scaleZ ? scaleFactor : 1);
    // What is at the centre of the view stays there.
    if (oldScale != 0)
        offset *= transform.localScale.x / oldScale;
    if (!lockPosition)
        transform.SetLocalPosition(Vec3(offset, 0));
}

void RectScaleWithScreen::ScaleUp(float amount) {
    scaleMultiplier += amount;
    Resize();
}

void RectScaleWithScreen::Move(Vec2 deltaPosition) {
    const float width = GetRect().Size().x;
    offset += deltaPosition;
    offset.x = Limited(offset.x, -width / 0.45f, Screen::Width() - width / 2);
    offset.y = Limited(offset.y, -width / 0.3f, Screen::Height() - width / 2);
    Resize();
}

void RectScaleWithScreen::ResetAll() {
    scaleMultiplier = 1;
    offset = {};
    Resize();
}

void RectScaleWithScreen::OnFrame() {
    if (screenSize != Screen::Size())
        Resize();
}

void CharacterScaleUp::ScaleUp(float amount) {
    if (const float zoom = RectScaleWithScreen->scaleMultiplier; zoom < kClosestZoom)
        RectScaleWithScreen->ScaleUp(ZoomStep(zoom, amount));
}

void CharacterScaleUp::ScaleDown(float amount) {
    if (const float zoom = RectScaleWithScreen->scaleMultiplier; zoom > kFarthestZoom)
        RectScaleWithScreen->ScaleDown(ZoomStep(zoom, amount));
}
