/*
 * Saves a PNG of the screen when a key is pressed in a development build. OnCreate keeps the
 * object across scene loads there and destroys it elsewhere; OnFrame names the picture by the
 * current time and hands it to Snap.
 */
#include "foundation/DebugCameraBehaviour.h"

#include "engine/Application.h"
#include "engine/graphics/ImageCodec.h"
#include "platform/clock/Clock.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"

#include <fmt/core.h>

using namespace engine;

namespace Trimvale {
namespace {

/// 100-nanosecond intervals since the start of 1601.
std::int64_t FileTime(platform::Clock::UtcTime time) {
    using namespace std::chrono;
    // One second after this moment counts as 10,000,000.
    constexpr sys_days kEpoch = year{1601} / January / 1;
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(time - kEpoch).count();
}

} // namespace

void DebugCameraBehaviour::OnCreate() {
    if (!Application::IsDevelopment()) {
        Owner().Destroy();
        return;
    }
    instance(this);
    Scenes::KeepAcrossLoads(Owner());
}

void DebugCameraBehaviour::OnFrame() {
    // An object already marked for destruction takes no more pictures.
    if (Input::WasPressed(SnapShotKey) && !Owner().IsBeingDestroyed())
        Snap(std::to_string(FileTime(platform::Get<platform::Clock>().UtcNow())));
}

std::filesystem::path DebugCameraBehaviour::Snap(std::string_view filename) {
    auto path = platform::Get<platform::Folders>().persistentData / fmt::format("{}.png", filename);
    // A file of the same name is replaced.
    platform::ReplaceFile(path, EncodePng(*Application::CaptureScreen()));
    return path;
}

} // namespace Trimvale
