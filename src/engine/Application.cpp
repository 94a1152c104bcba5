#include "engine/Application.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/graphics/SceneView.h"
#include "engine/ui/Layout.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr float kLongestFrame = 0.25f;

void SaveSettings() {
    platform::Get<platform::StoredSettings>().Save();
}

} // namespace

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IPhone";
    default:
        return "Linux";
    }
}

Application::Application(platform::Services& services, ApplicationOptions options)
    : runtime(std::make_unique<Runtime>(services, std::move(options))) {}

Application::~Application() {
    runtime->world.NotifyQuit();
    runtime->world.DestroyEverything();
    platform::Contain("saving the settings", SaveSettings);
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!runtime->quitting) {
        const auto now = Clock::now();
        Step(std::min(std::chrono::duration<float>(now - lastFrame).count(), kLongestFrame));
        lastFrame = now;

        // A late frame is not made up for, or the frames after a stall would rush by.
        const auto period = Clock::duration{std::chrono::seconds{1}} / runtime->targetFrameRate;
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Step(float seconds) {
    Runtime& r = *runtime;
    r.delta = seconds;
    r.now += seconds;
    ++r.frameCount;

    r.scenes.LoadFirstScene();
    r.window.PumpEvents(*this);
    r.input.BeginFrame();
    r.services.Poll();
    r.assets.Poll();

    r.world.StartComponents();
    r.world.StepComponents();
    r.scheduler.RunDelayedCalls();
    r.scheduler.ResumeAfterFrameSteps();
    // What this frame has activated starts before it is first seen.
    r.world.StartComponents();
    r.world.LateStepComponents();
    platform::Contain("layout", RebuildAllLayouts);
    if (!r.options.headless)
        DrawFrame();

    r.scheduler.ResumeAtEndOfFrame();
    r.world.FlushDestroyed();
    r.scenes.ChangeSceneIfDue();
}

void Application::DrawFrame() {
    DrawScreen(nullptr);
    runtime->device.Present();
}

void Application::Resize(Vec2i windowSize) {
    runtime->window.SetSize(windowSize);
}

void Application::SetPaused(bool paused) {
    runtime->world.NotifyPause(paused);
    if (paused)
        SaveSettings();
}

void Application::Quit() {
    Runtime::Current().quitting = true;
}

bool Application::IsQuitting() {
    return Runtime::Current().quitting;
}

int Application::TargetFrameRate() {
    return Runtime::Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Current().targetFrameRate = std::max(1, framesPerSecond);
}

const std::string& Application::Version() {
    return Runtime::Current().options.version;
}

RuntimePlatform Application::Platform() {
    return Runtime::Current().options.platform;
}

bool Application::IsDevelopment() {
    return Runtime::Current().options.development;
}

void Application::SetWindowIcon(const Texture& icon) {
    Runtime::Current().window.SetIcon(icon);
}

TexturePtr Application::CaptureScreen() {
    auto picture = std::make_shared<Texture>(Screen::Width(), Screen::Height());
    RenderTexture target(Screen::Width(), Screen::Height());
    DrawScreen(&target);
    Runtime::Current().device.Read(target, picture->Bounds(), *picture, {0, 0});
    picture->Apply();
    return picture;
}

Event<>& Application::OnLowMemory() {
    return Runtime::Current().onLowMemory;
}

Event<const std::string&>& Application::OnFileDropped() {
    return Runtime::Current().onFileDropped;
}

} // namespace engine
