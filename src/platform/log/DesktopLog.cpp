#include "platform/log/DesktopLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

constexpr std::size_t kLargestLogFile = std::size_t{2} << 20;
constexpr std::size_t kOlderLogFiles = 2;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Exception:
        break;
    }
    return spdlog::level::critical;
}

} // namespace

DesktopLog::DesktopLog(const std::filesystem::path& file) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::warn);
    console->set_pattern("%l: %v");
    logger = std::make_unique<spdlog::logger>("trimvale", console);
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);

    auto giveUp = [](const std::string& reason) {
        fmt::print(stderr, "warning: The log file cannot be written: {}\n", reason);
    };
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLargestLogFile,
                                                                           kOlderLogFiles);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        logger->sinks().push_back(sink);
        logger->set_error_handler([giveUp, once = std::make_shared<std::once_flag>()](
                                      const std::string& reason) { std::call_once(*once, giveUp, reason); });
    } catch (const spdlog::spdlog_ex& error) {
        giveUp(error.what());
    }
}

DesktopLog::~DesktopLog() = default;

void DesktopLog::Write(LogLevel level, std::string_view message) {
    logger->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

} // namespace platform
