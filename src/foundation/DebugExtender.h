#pragma once

#include <string_view>

namespace Trimvale {

/// Logging entry points that are compiled out: they take their arguments and write nothing.
class DebugExtender {
public:
    static inline bool Enabled = false;

    static void Log(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
    static void LogFormat(std::string_view /*format*/, const auto&... /*arguments*/) {}
    static void LogErrorFormat(std::string_view /*format*/, const auto&... /*arguments*/) {}
};

} // namespace Trimvale
