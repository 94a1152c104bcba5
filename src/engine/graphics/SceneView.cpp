/*
 * Flattens the scene's object trees into lists of drawables, back to front, and draws them.
 * `Collect` walks down a tree, carrying transform, opacity, clip and pointer blocking from parent
 * to child. A camera's list takes the roots that are not overlay canvases, while the overlay list
 * takes the rest and comes last. `CollectScreenView` and `DrawScreen` build on the same helpers,
 * so both see the same order.
 */
#include "engine/graphics/SceneView.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// The bars beside the screen, and whatever no camera covers.
constexpr Color kSurround = Color::Hex(0x141018);

// `inherited` is taken by value, so what an object changes reaches its descendants but not its
// siblings. An inactive object hides its whole subtree, whereas the layer mask leaves out just the
// object's own drawables and its children are still visited.
void Collect(const SceneObject& object, ViewItem inherited, LayerMask mask, std::vector<ViewItem>& items) {
    if (!object.IsActiveSelf())
        return;
    DrawContext& context = inherited.context;
    context.toPixels *= object.GetTransform().LocalToParent();
    object.ForEachLive<CanvasGroup>([&](const CanvasGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A single group that does not block
        // the pointer switches blocking off for everything below it.
        context.alpha *= group.alpha;
        inherited.blocksPointer &= group.blocksPointer;
    });

    if (IsInMask(object.layer, mask))
        object.ForEachLive<Drawable>([&](Drawable& drawable) {
            items.push_back({&drawable, context, inherited.blocksPointer});
        });

    // The clip narrows after the object's own drawables were stored, so it cuts its descendants
    // and not the object itself. Once it is empty the subtree is skipped.
    object.ForEachLive<ClipRect>([&](const ClipRect& clip) {
        context.clip = context.clip.ClippedTo(context.PixelBounds(clip.GetRect().LocalRect()));
    });
    if (!context.clip.IsEmpty())
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Collect(object.Child(i), inherited, mask, items);
}

void CollectRoots(bool overlays, const DrawContext& view, LayerMask mask, std::vector<ViewItem>& items) {
    std::vector<SceneObject*> roots = Runtime::Current().world.Roots();
    std::erase_if(roots, [&](const SceneObject* root) {
        const Canvas* canvas = root->Get<Canvas>();
        return overlays != (canvas && canvas->IsOverlay());
    });
    // The sort must be stable, so that roots with equal order keep their order in the world. A
    // root without a canvas counts as 0, so a canvas with a negative order lies behind it.
    std::ranges::stable_sort(roots, {}, [](const SceneObject* root) {
        const Canvas* canvas = root->Get<Canvas>();
        return canvas ? canvas->sortingOrder : 0;
    });
    for (const SceneObject* root : roots)
        Collect(*root, {nullptr, view, true}, mask, items);
}

std::vector<ViewItem> CameraView(const Camera& camera) {
    std::vector<ViewItem> items;
    CollectRoots(false, {camera.WorldToPixels(), 1, camera.PixelArea()}, camera.cullingMask, items);
    return items;
}

std::vector<ViewItem> OverlayView() {
    std::vector<ViewItem> items;
    // The identity matrix makes an overlay's units screen pixels, and no camera's mask applies to
    // it.
    CollectRoots(true, {Mat4{1}, 1, Rect::Between({0, 0}, Screen::Size())}, kAllLayers, items);
    return items;
}

std::vector<const Camera*> ScreenCameras() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Runtime::Current().liveCameras)
        if (camera && !camera->targetTexture)
            cameras.push_back(camera);
    return cameras;
}

void Draw(const std::vector<ViewItem>& items) {
    // Items with no opacity are skipped here but stay in the list that `CollectScreenView`
    // returns.
    for (const ViewItem& item : items)
        if (item.context.alpha > 0)
            platform::Contain("drawing", [&] { item.drawable->Draw(item.context); });
}

} // namespace

std::vector<ViewItem> CollectScreenView() {
    std::vector<ViewItem> items;
    for (const Camera* camera : ScreenCameras())
        std::ranges::move(CameraView(*camera), std::back_inserter(items));
    std::ranges::move(OverlayView(), std::back_inserter(items));
    return items;
}

void DrawScreen(RenderTexture* target) {
    Runtime& runtime = Runtime::Current();
    const std::vector<const Camera*> cameras = ScreenCameras();
    const Rect wholeWindow = Rect::Between({0, 0}, runtime.window.Size());
    // Clearing costs far less than drawing a rectangle, so it does the first camera's background where it
    // can.
    const bool clearsForFirst = !cameras.empty() && cameras.front()->PixelArea() == wholeWindow;

    runtime.device.Bind(target);
    runtime.device.Clear(clearsForFirst ? cameras.front()->backgroundColor.WithAlpha(1) : kSurround);
    for (const Camera* camera : cameras) {
        const Rect area = camera->PixelArea();
        // The first camera's background is already there if the clear supplied it; other cameras
        // paint theirs over their own area, on top of what earlier cameras drew.
        if (!clearsForFirst || camera != cameras.front())
            DrawContext{Mat4{1}, 1, area}.Quad(nullptr, area, {}, camera->backgroundColor);
        Draw(CameraView(*camera));
    }
    Draw(OverlayView());
}

// Unlike the screen, the target keeps the background colour's own alpha and gets no overlay
// canvases.
void DrawCameraTarget(const Camera& camera) {
    Device& device = Runtime::Current().device;
    device.Bind(camera.targetTexture.get());
    device.Clear(camera.backgroundColor);
    Draw(CameraView(camera));
}

} // namespace engine
