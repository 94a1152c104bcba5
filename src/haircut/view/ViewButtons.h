#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
}

/// Zooms for as long as it is held.
class ZoomButton : public engine::Component, public engine::PointerHandler {
public:
    bool ZoomIn = true;
    bool isZooming = false;
    engine::Handle<engine::Button> Button;

    void OnPointerDown(const engine::PointerEvent& event) override { isZooming = !event.gestureOnly; }
    void OnPointerUp(const engine::PointerEvent&) override { isZooming = false; }
    void OnPointerExit(const engine::PointerEvent&) override { isZooming = false; }

protected:
    void OnFrame() override;
    void OnDisable() override { isZooming = false; }
};

class RotateLeft : public engine::Component {
public:
    void OnClick();
};

class RotateRight : public engine::Component {
public:
    void OnClick();
};
