/*
 * Converts between local time points and calendar fields, and formats them as text. The values
 * already carry the zone's offset, so the arithmetic is plain day counting and no time zone is
 * looked up. `SplitTime` and `JoinTime` undo each other to the millisecond for the years 1 to
 * 9999.
 */
#include "platform/clock/Calendar.h"

#include <array>
#include <ctime>

namespace platform {

using namespace std::chrono;

CalendarTime SplitTime(Clock::LocalTime time) {
    // `floor` rounds to the earlier day even before 1970, so the time of day is never negative:
    // one millisecond before the epoch is 31 December 1969, 23:59:59.999.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss ofDay(floor<milliseconds>(time - midnight));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(ofDay.hours().count()),
            .minute = static_cast<int>(ofDay.minutes().count()),
            .second = static_cast<int>(ofDay.seconds().count()),
            .millisecond = static_cast<int>(ofDay.subseconds().count())};
}

std::optional<Clock::LocalTime> JoinTime(const CalendarTime& parts) {
    auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // Checked as plain ints first, since the calendar types hold small numbers and would not keep
    // a month or day far out of range.
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
        !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59) ||
        !within(parts.millisecond, 0, 999))
        return std::nullopt;
    const year_month_day date = year(parts.year) / parts.month / parts.day;
    // Catches days that the ranges above let through: 29 February passes for 2024 but not for
    // 2023.
    if (!date.ok())
        return std::nullopt;
    return local_days(date) + hours(parts.hour) + minutes(parts.minute) + seconds(parts.second) +
           milliseconds(parts.millisecond);
}

std::string FormatTime(Clock::LocalTime time, const char* pattern) {
    // The zone's offset is already in the value, so it is split as if it were UTC.
    const std::time_t count = floor<seconds>(time).time_since_epoch().count();
    std::tm parts{};
    ::gmtime_r(&count, &parts);
    std::array<char, 256> text{};
    // `strftime` returns 0 when the text and its terminator do not fit into the 256 bytes, and the
    // result is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

Clock::LocalTime NextMidnight(Clock::LocalTime time) {
    // Strictly later than `time`: midnight itself gives the midnight one day on.
    return floor<days>(time) + days(1);
}

} // namespace platform
