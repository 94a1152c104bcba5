#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

/// The bubble that tells a new player where to begin.
class HintToStartGame : public engine::Component {
public:
    /// What fades in and out while flashing.
    engine::Handle<engine::CanvasGroup> Animator;
    bool flashing = false;
    double timeOfStartFlashing = 0;

    void startFlashing();
    void stopFlashing();

protected:
    void OnFrame() override;
};
