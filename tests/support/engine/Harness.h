#pragma once

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Services.h"

#include <filesystem>

namespace platform {
class ManualClock;
class MemoryLog;
} // namespace platform

namespace support {

class TempFolder;

struct HarnessOptions {
    /// 540 x 960 unless given here or in the environment, as TRIMVALE_TEST_SIZE=1080x2400.
    engine::Vec2i size{0, 0};
    /// A new, empty folder unless given. A second harness on the same folder is a restart.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Linux;
    bool development = false;
    /// Runs after the usual back ends are in place and before the application starts, to replace or set up
    /// some.
    std::function<void(platform::Services&)> provide;
};

/// Runs the real engine without a display, on a stepped clock, and works it as a player would. What cannot be
/// done throws, which fails the test; so does an exception that reaches the frame loop unexpectedly.
///
/// Objects are named by a path such as "SettingsPage/Back": the last name is the object's own, and those
/// before it belong to any of its ancestors. An active object is preferred to an inactive one.
class Harness {
public:
    static constexpr float kFrameTime = 1.f / 30;

    explicit Harness(const HarnessOptions& options = {});
    ~Harness();

    engine::Application& App() { return *application; }
    platform::MemoryLog& Log() { return *log; }
    /// The calendar, which moves on with the frames.
    platform::ManualClock& Clock() { return *clock; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds. While a request is on the wire it waits for the network, and those
    /// frames do not count against the limit.
    void WaitUntil(const std::function<bool()>& condition, float mostSeconds = 30);
    void WaitUntilShown(std::string_view path) {
        WaitUntil([&] { return IsShown(path); });
    }
    void Resize(engine::Vec2i windowSize);

    engine::SceneObject& Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    /// The first text at or below the object.
    std::string TextOf(std::string_view path) const;
    /// Whether any active text holds `part`.
    bool ShowsText(std::string_view part) const;
    engine::Vec2 CenterOf(const engine::SceneObject& object) const;

    /// Whether a tap on its centre would reach the control, and the control is interactable.
    bool CanTap(const engine::SceneObject& control) const;
    /// Wheels the control into view if it is in a list, and taps it. Throws when it cannot be tapped.
    void Tap(engine::SceneObject& control);
    void Tap(std::string_view path) { Tap(Find(path)); }
    void TapAt(engine::Vec2 position);
    /// Presses, moves evenly over that many frames, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);
    /// These only report; several may be made before the next `Step`.
    void Press(engine::Vec2 position, std::int64_t finger = engine::input::kMouse);
    void MoveTo(engine::Vec2 position, std::int64_t finger = engine::input::kMouse);
    void Release(engine::Vec2 position, std::int64_t finger = engine::input::kMouse);
    /// Turns the wheel and steps until its gesture has ended. With Shift it twists.
    void Wheel(engine::Vec2 position, float notches, bool shift = false);

    void PressKey(engine::Key key, engine::Key modifier = engine::Key::None);
    void Type(std::string text);
    /// Taps the field and replaces its text by typing.
    void Fill(std::string_view path, std::string text);

    /// Saves the screen as `name`.png in the folder that TRIMVALE_FRAMES names; without it, only draws it.
    engine::TexturePtr SaveFrame(std::string_view name);

    /// Takes one escaped exception whose log line holds `part` as expected; throws when there is none.
    void ExpectException(std::string_view part);

protected:
    /// `provideMore` adds a subclass's own back ends before `options.provide` runs.
    Harness(const HarnessOptions& options, const std::function<void(platform::Services&)>& provideMore);

private:
    void ScrollIntoView(const engine::SceneObject& object);

    std::unique_ptr<TempFolder> ownFolder;
    std::filesystem::path dataFolder;
    platform::Services services;
    platform::MemoryLog* log = nullptr;
    platform::ManualClock* clock = nullptr;
    std::size_t expectedExceptions = 0;
    std::unique_ptr<engine::Application> application;
};

} // namespace support
