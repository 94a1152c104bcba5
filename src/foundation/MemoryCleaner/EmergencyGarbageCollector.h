#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Lives across scene loads, fixes the frame rate, and releases unused assets every few seconds.
/// The first one created stays; later ones destroy themselves.
class EmergencyGarbageCollector : public engine::Component {
public:
    /// Set by every scene load.
    static inline bool IgnoreGC = false;

    /// Seconds between two releases; read once, when the cycle starts.
    float GCTime = 5;

    static EmergencyGarbageCollector& instance();
    static engine::Camera* MainCamera();

    void ToastTest();

protected:
    void OnCreate() override;

private:
    engine::Routine PollGC();

    static inline engine::Handle<EmergencyGarbageCollector> _instance;
    engine::Handle<engine::Camera> _camera;
};
