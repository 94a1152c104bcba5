/*
 * Checks the conversions between a moment and its calendar parts with a clock that is set by hand,
 * around a leap day and with parts that name no real moment.
 */
#include "platform/clock/Calendar.h"
#include "platform/clock/ManualClock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Calendar, TheLocalDayFollowsTheZone) {
    ManualClock clock;
    clock.Set(std::chrono::sys_days(2024y / 2 / 28) + 22h + 59min);
    clock.SetUtcOffset(1h);
    // 22:59 plus the one-hour offset is 23:59 local, so 59.5 s more leaves half a second.
    clock.Advance(59.5s);
    EXPECT_EQ(SplitTime(clock.LocalNow()), (CalendarTime{2024, 2, 28, 23, 59, 59, 500}));
    EXPECT_EQ(NextMidnight(clock.LocalNow()) - clock.LocalNow(), 500ms);

    clock.Advance(500ms);
    EXPECT_EQ(FormatTime(clock.LocalNow(), "%Y-%m-%d %H:%M:%S"), "2024-02-29 00:00:00");
    EXPECT_EQ(NextMidnight(clock.LocalNow()) - clock.LocalNow(), 24h);
    EXPECT_EQ(JoinTime({2024, 2, 29}), clock.LocalNow());
}

TEST(Calendar, MomentsThatDoNotExistAreRefused) {
    // 257 is 1 modulo 256, so a month narrowed to eight bits would pass as January.
    for (const CalendarTime& parts : {CalendarTime{2023, 2, 29}, {2024, 257, 1}, {2024, 1, 1, 24}, {0, 1, 1}})
        EXPECT_EQ(JoinTime(parts), std::nullopt);
}

} // namespace
} // namespace platform
