/*
 * Implements Clock over the operating system's own time and time zone.
 */
#pragma once

#include "platform/clock/Clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
};

} // namespace platform
