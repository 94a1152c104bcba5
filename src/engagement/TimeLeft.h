#pragma once

#include <cstdint>

/// A number of seconds, split up as a countdown shows it.
struct TimeLeft {
    explicit constexpr TimeLeft(std::int64_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    std::int64_t days, hours, minutes, seconds;
};
