/*
 * Holds the pointer to the one live Runtime and answers the static time, screen and chance
 * interfaces from it. The constructor body sets the pointer once every member is built, and the
 * destructor body clears it before any member is destroyed, so no member may call Current while
 * being built or torn down.
 */
#include "engine/Runtime.h"

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/files/Folders.h"

#include <numbers>

namespace engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(platform::Services& services, ApplicationOptions settings)
    : services(services), options(std::move(settings)), random(options.seed), window(options), device(window),
      mixer(options.headless), assets(platform::Get<platform::Folders>().assets, options.headless) {
    if (current)
        throw std::logic_error("Only one application can run at a time");
    current = this;
}

Runtime::~Runtime() {
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("The engine was used with no application running");
    return *current;
}

double Time::Now() {
    return Runtime::Current().now;
}

float Time::Delta() {
    return Runtime::Current().delta;
}

// Gives 0 with no application running, where its neighbours throw through Current.
std::int64_t Time::FrameCount() {
    return current ? current->frameCount : 0;
}

Vec2i Screen::Size() {
    const PixelRect area = Runtime::Current().window.ScreenArea();
    return {area.width, area.height};
}

int Random::Range(int min, int max) {
    // The integer distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(Runtime::Current().random) : min;
}

float Random::Range(float min, float max) {
    return max > min ? std::uniform_real_distribution(min, max)(Runtime::Current().random) : min;
}

Vec3 Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even z and an even angle spread
    // the points evenly.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace engine
