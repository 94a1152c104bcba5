/*
 * While counting, takes the whole seconds since the start on each frame and rewrites the label
 * only when that number changes.
 */
#include "haircut/CountUp.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

void CountUp::ResetTime() {
    time = 0;
    updatedTime();
    isCounting = false;
}

void CountUp::StartCounting() {
    isCounting = true;
    StartTime = engine::Time::Now();
}

void CountUp::updatedTime() {
    // Hours wrap at 24, so 90000 seconds show as 01:00:00.
    text->text = fmt::format("{:02}:{:02}:{:02}", time / 3600 % 24, time / 60 % 60, time % 60);
}

void CountUp::OnFrame() {
    if (!isCounting)
        return;
    const int seconds = static_cast<int>(engine::Time::Now() - StartTime);
    if (std::exchange(time, seconds) != seconds)
        updatedTime();
}
