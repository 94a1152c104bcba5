#pragma once

#include "platform/clock/Clock.h"

#include <atomic>

namespace platform {

/// A calendar that moves only when it is told to. It starts at noon, far from any change of day.
class ManualClock : public Clock {
public:
    static constexpr UtcTime kStart =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + std::chrono::hours(12);

    UtcTime UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset() const override { return offset; }

    void Set(UtcTime time) { now = time; }
    /// Takes any duration, the seconds of a frame as a float included.
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> step) {
        now = UtcNow() + std::chrono::round<std::chrono::microseconds>(step);
    }
    void SetUtcOffset(std::chrono::seconds value) { offset = value; }

private:
    std::atomic<UtcTime> now = kStart;
    std::atomic<std::chrono::seconds> offset = std::chrono::seconds(0);
};

} // namespace platform
