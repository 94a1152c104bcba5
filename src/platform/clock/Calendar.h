#pragma once

#include "platform/clock/Clock.h"

#include <optional>
#include <string>

namespace platform {

/// A local time as people write it: months and days count from 1.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const CalendarTime&) const = default;
};

CalendarTime SplitTime(Clock::LocalTime time);
/// Nothing when there is no such moment in the years 1 to 9999, as on 30 February or at 24:00.
std::optional<Clock::LocalTime> JoinTime(const CalendarTime& parts);

/// `pattern` is that of `strftime`, such as "%Y-%m-%d %H:%M:%S".
std::string FormatTime(Clock::LocalTime time, const char* pattern);

Clock::LocalTime NextMidnight(Clock::LocalTime time);

} // namespace platform
