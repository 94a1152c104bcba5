/*
 * Reads the system's wall clock, rounded down to whole microseconds, and the zone's present
 * offset, daylight saving included, or 0 if the conversion fails.
 */
#include "platform/clock/SystemClock.h"

#include <ctime>

namespace platform {

Clock::UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(::localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

} // namespace platform
