#pragma once

#include "platform/log/Log.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace platform {

/// Every line goes to a rotating file, and warnings and worse also to standard error. When the file cannot
/// be written, that is said once and the game goes on without it.
class DesktopLog : public Log {
public:
    explicit DesktopLog(const std::filesystem::path& file);
    ~DesktopLog() override;

    void Write(LogLevel level, std::string_view message) override;

private:
    std::unique_ptr<spdlog::logger> logger;
};

} // namespace platform
