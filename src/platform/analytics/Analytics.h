/*
 * Lets game code report named events without knowing where they go.
 */
#pragma once

#include "platform/Services.h"

#include <string_view>

namespace platform {

class Analytics : public Service {
public:
    virtual void LogEvent(std::string_view name) = 0;
};

} // namespace platform
