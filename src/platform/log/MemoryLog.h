#pragma once

#include "platform/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// Keeps the lines for a test to read.
class MemoryLog : public Log {
public:
    struct Line {
        LogLevel level;
        std::string message;

        bool operator==(const Line&) const = default;
    };

    void Write(LogLevel level, std::string_view message) override;

    std::vector<Line> Lines() const;
    /// The messages written at exactly this level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    /// Whether `text` is part of any line.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

} // namespace platform
