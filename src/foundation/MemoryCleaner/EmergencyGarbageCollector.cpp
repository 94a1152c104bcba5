/*
 * Keeps one component alive across scene loads and lets its coroutine release unused assets in a
 * cycle. OnCreate claims the shared handle and starts the cycle, while instance() fills the same
 * handle when it is asked for earlier.
 */
#include "foundation/MemoryCleaner/EmergencyGarbageCollector.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "platform/log/Log.h"
#include "shell/Toast.h"
#include "shell/pages.h"

using namespace engine;

namespace {
constexpr int kFrameRate = 30;
constexpr int kDevelopmentFrameRate = 60;
} // namespace

EmergencyGarbageCollector& EmergencyGarbageCollector::instance() {
    // A collector placed in the scene is preferred, since a newly made one has only the default
    // GCTime.
    if (!_instance)
        _instance = Scenes::Find<EmergencyGarbageCollector>();
    if (!_instance)
        _instance = Scenes::CreateRoot("GCCleaner").Add<EmergencyGarbageCollector>();
    return *_instance;
}

Camera* EmergencyGarbageCollector::MainCamera() {
    EmergencyGarbageCollector& cleaner = instance();
    // Runs only while the handle is empty. If Camera::Main() finds nothing, the caller gets null
    // and the next call repeats the whole block.
    if (!cleaner._camera) {
        SceneObject& shell = Scenes::CreateRoot("Shell");
        cleaner.Owner().SetParent(&shell);
        cleaner._camera = Camera::Main();
        Scenes::KeepAcrossLoads(cleaner.Owner());
        shell.Destroy();
        platform::LogError("New Camera!");
    }
    return cleaner._camera;
}

void EmergencyGarbageCollector::ToastTest() {
    white::pages->Toast->ShowToast("Low Device Memory!", "Please free device memory for photos.");
}

void EmergencyGarbageCollector::OnCreate() {
    // A duplicate leaves before it subscribes or starts a routine, so there is one release cycle,
    // not two.
    if (_instance && _instance != this) {
        Owner().Destroy();
        return;
    }
    _instance = this;
    Scenes::KeepAcrossLoads(Owner());
    Application::SetTargetFrameRate(Application::IsDevelopment() ? kDevelopmentFrameRate : kFrameRate);
    Scenes::OnLoaded().Subscribe(*this, [](std::string_view) { IgnoreGC = true; });
    // The periodic release is the only answer to memory pressure.
    Application::OnLowMemory().Subscribe(*this, [] {});
    StartRoutine(PollGC());
}

Routine EmergencyGarbageCollector::PollGC() {
    const WaitForSeconds interval{GCTime};
    for (;;) {
        co_await interval;
        // The next interval starts only after the release has finished, so releases never overlap:
        // with GCTime 5 and a release of 1 second, they start 6 seconds apart.
        co_await Assets::ReleaseUnused();
    }
}
