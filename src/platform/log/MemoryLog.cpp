/*
 * Collects log lines in a vector behind one mutex, shared by reading and writing, so a test may
 * read while other threads still log.
 */
#include "platform/log/MemoryLog.h"

#include <algorithm>

namespace platform {

void MemoryLog::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(mutex);
    lines.push_back({level, std::string(message)});
}

std::vector<MemoryLog::Line> MemoryLog::Lines() const {
    const std::lock_guard lock(mutex);
    // The copy is made before the lock is released, so later writes do not touch it.
    return lines;
}

std::vector<std::string> MemoryLog::Messages(LogLevel level) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> messages;
    for (const Line& line : lines)
        if (line.level == level)
            messages.push_back(line.message);
    return messages;
}

bool MemoryLog::Contains(std::string_view text) const {
    const std::lock_guard lock(mutex);
    // An empty text is found in any line, so it only asks whether there are lines.
    return std::ranges::any_of(
        lines, [&](const Line& line) { return line.message.find(text) != std::string::npos; });
}

void MemoryLog::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace platform
