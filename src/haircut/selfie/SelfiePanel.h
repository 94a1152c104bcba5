#pragma once

#include "engine/scene/SceneObject.h"

class SelfieCamera;

namespace engine {
class CanvasGroup;
}

/// Shows the parts of the selfie's panels that depend on more than the controller's mode.
class SelfiePanel : public engine::Component {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    engine::Handle<SelfieCamera> camera;
    /// In the first step: throughout, until there is a photo, once there is one, and while one is being read.
    Objects whileTakingPhoto, withoutPhoto, withPhoto, whileReading;
    /// In the second step: while a style loads, and when it has.
    Objects whileStyling, whenStyled;
    /// Around the continue button. The end of a load puts all the hair back, so cutting must wait for it.
    engine::Handle<engine::CanvasGroup> continueGate;

protected:
    void OnLateFrame() override;
};
