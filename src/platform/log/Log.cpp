/*
 * Sends a line to the provided log or, while there is none, to standard error, and turns a caught
 * exception into such a line.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace platform {

void WriteLog(LogLevel level, std::string_view message) {
    if (Log* log = Find<Log>())
        log->Write(level, message);
    else
        fmt::print(stderr, "{}\n", message);
}

void LogEscapedException(std::string_view where) {
    try {
        // Rethrowing recovers the type of the exception being handled; with none, a bare throw
        // calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Exception, fmt::format("Exception in {}: {}", where, error.what()));
    } catch (...) {
        WriteLog(LogLevel::Exception, fmt::format("Unknown exception in {}", where));
    }
}

} // namespace platform
