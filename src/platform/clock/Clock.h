#pragma once

#include "platform/Services.h"

#include <chrono>

namespace platform {

/// The calendar. Game time is the engine's (`engine::Time`); this is the date and time on the wall.
class Clock : public Service {
public:
    using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
    using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

    /// May be read from any thread.
    virtual UtcTime UtcNow() const = 0;
    /// What the local time zone adds to UTC at this moment.
    virtual std::chrono::seconds UtcOffset() const = 0;

    LocalTime LocalNow() const { return LocalTime{UtcNow().time_since_epoch() + UtcOffset()}; }
};

} // namespace platform
