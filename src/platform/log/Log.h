#pragma once

#include "platform/Services.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace platform {

/// `Exception` is kept for throws that escaped to the frame loop; tests fail on those.
enum class LogLevel { Info, Warning, Error, Exception };

/// Where log lines go. Back ends take lines from any thread.
class Log : public Service {
public:
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// Writes to the provided log, or to standard error while there is none.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as having escaped from `where`. Call it inside a catch block.
void LogEscapedException(std::string_view where);

/// Runs game code on behalf of the frame loop: what it throws is logged, and the frame goes on.
template <class Action>
void Contain(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        LogEscapedException(where);
    }
}

} // namespace platform
