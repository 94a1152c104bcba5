#pragma once

#include "engine/Event.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Services;
}

namespace engine {

struct Runtime;

enum class RuntimePlatform { Linux, Android, IPhone };
std::string_view ToString(RuntimePlatform platform);

struct ApplicationOptions {
    std::string title;
    std::string version;
    Vec2i windowSize{540, 960};
    std::uint32_t seed = 0;
    RuntimePlatform platform = RuntimePlatform::Linux;
    /// Whether this is the development environment.
    bool development = false;
    /// No display or sound card is used, frames are drawn only on request, and a background load always
    /// ends in the frame after it began, so that a run can be repeated exactly.
    bool headless = false;
};

/// The frame loop, and the owner of all that the engine's static interfaces reach. One exists at a time.
///
/// A frame: input, service completions, `OnStart`, `OnFrame`, delayed calls and routines, `OnLateFrame`,
/// layout, drawing, end-of-frame routines, destruction, scene change.
class Application {
public:
    /// Needs the `Folders` and `StoredSettings` services. Throws one clear line when there is no display.
    Application(platform::Services& services, ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Tells the components of the quit, destroys the scene and saves the stored settings.
    ~Application();

    /// Steps frames at the target rate, sleeping in between, until something quits.
    void Run();
    void Step(float seconds);
    /// Draws the scene into the window and waits for it, as `Step` does when not headless.
    void DrawFrame();
    /// What a resized window does.
    void Resize(Vec2i windowSize);
    /// Going to the background saves the stored settings.
    void SetPaused(bool paused);

    /// Ends `Run` after this frame.
    static void Quit();
    static bool IsQuitting();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static const std::string& Version();
    static RuntimePlatform Platform();
    static bool IsDevelopment();
    static void SetWindowIcon(const Texture& icon);
    /// A picture of the screen as the scene stands now.
    static TexturePtr CaptureScreen();

    static Event<>& OnLowMemory();
    /// A file was dropped on the window; the argument is its path.
    static Event<const std::string&>& OnFileDropped();

private:
    std::unique_ptr<Runtime> runtime;
};

} // namespace engine
