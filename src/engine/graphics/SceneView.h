#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"

namespace engine {

/// One drawable as it appears in a picture. Drawing and hit testing work from the same list, so what is
/// seen is what is hit.
struct ViewItem {
    Drawable* drawable;
    DrawContext context;
    bool blocksPointer;
};

/// From back to front: what the screen's cameras see, then the overlay canvases.
std::vector<ViewItem> CollectScreenView();

/// Draws the screen into `target`, or for null into the window.
void DrawScreen(RenderTexture* target);
void DrawCameraTarget(const Camera& camera);

} // namespace engine
