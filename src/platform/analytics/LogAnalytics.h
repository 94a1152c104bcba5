#pragma once

#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"

namespace platform {

/// Events go to the log and no further.
class LogAnalytics : public Analytics {
public:
    void LogEvent(std::string_view name) override { LogInfo("Analytics event: {}", name); }
};

} // namespace platform
