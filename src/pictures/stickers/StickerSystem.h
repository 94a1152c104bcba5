#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace engine {
class BoxCollider2D;
struct Touch;
} // namespace engine

/// A placed sticker: one finger drags it, two size and turn it, and the bin pays a coin for it.
class StickerSystem : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::LayoutRect> layoutRect;
    /// Where it can be pressed, and the part that must touch the bin. Without a collider, that step is
    /// skipped.
    engine::Handle<engine::BoxCollider2D> rectCollider, ColliderForBin, BinCollider;
    /// The layers that are searched for the bin.
    engine::LayerMask binLayers = engine::kAllLayers;

    /// How long a single finger has been down, in seconds.
    float TouchTime = 0;
    bool isTouched = false;
    bool withinColliderBounds = false;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { isTouched = false; }

protected:
    void OnFrame() override;
    /// A hidden sticker is not told of the release.
    void OnDisable() override { isTouched = false; }

private:
    void PinchAndTwist(const engine::Touch& first, const engine::Touch& second);
    void Follow(engine::Vec2 screenPoint);
    bool TouchesBin() const;
    void DropInBin();
};
