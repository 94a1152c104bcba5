/*
 * Keeps the tool's picture at the pointer and scales it to the chosen size. ShowImage sets the
 * look when called, while position and visibility are refreshed every frame unless an active
 * sticker suspends both.
 */
#include "haircut/tools/ToolCursor.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "haircut/tools/ToolInfo.h"
#include "shell/pages.h"

using namespace engine;

namespace {

// Size 1 gives a scale of 0.5 and size 0 gives 0.3, before the tool's multiplier.
constexpr float kBaseScale = 0.3f, kScaleRange = 0.2f;

} // namespace

void ToolCursor::ShowImage(const ToolInfo& info, float size, bool smallest) {
    Image->sprite = info.ImageFor(smallest);
    GetTransform().localScale = Vec3((size * kScaleRange + kBaseScale) * info.cursorSizeMultiplier);
}

void ToolCursor::OnFrame() {
    if (sticker && sticker->IsActive())
        return;
    Transform& transform = GetTransform();
    const Vec2 world = white::pages->Camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
    transform.SetPosition(Vec3(world, 0));
    transform.SetLocalPosition(Vec3(Vec2(transform.LocalPosition()), 0));
    Image->SetEnabled(Show);
}
