#pragma once

#include "engine/Application.h"
#include "engine/Window.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerRouter.h"

#include <random>

namespace engine {

class Camera;

/// All the state of a running application, which the static interfaces (`Time`, `Input`, `Scenes`, ...)
/// stand in front of. For the engine's own sources only.
struct Runtime {
    Runtime(platform::Services& services, ApplicationOptions options);
    ~Runtime();

    /// Throws when no application is running.
    static Runtime& Current();

    platform::Services& services;
    const ApplicationOptions options;

    double now = 0;
    float delta = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 30;
    bool quitting = false;
    std::mt19937 random;

    Event<> onLowMemory;
    Event<const std::string&> onFileDropped;
    std::vector<Handle<Camera>> liveCameras;

    Window window;
    Device device;
    Mixer mixer;
    AssetStore assets;
    InputSystem input;
    PointerRouter pointers;
    Scheduler scheduler;
    SceneList scenes;
    World world;
};

} // namespace engine
