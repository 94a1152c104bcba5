#pragma once

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Carries its object along at a steady velocity; nothing pulls at it or stops it.
class Body : public Component {
public:
    /// In world units a second.
    Vec3 velocity;

protected:
    void OnFrame() override {
        GetTransform().SetPosition(GetTransform().Position() + velocity * Time::Delta());
    }
};

} // namespace engine
