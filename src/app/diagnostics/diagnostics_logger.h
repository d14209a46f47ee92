/*
 * Lets the error handlers report through an interface, whose one implementation here passes each
 * call to the program's log at the matching level.
 */
#pragma once

#include <exception>
#include <string_view>

#include "base/log.h"

namespace wardwell {

/// Where the diagnostics module writes.
class IDiagnosticsLogger {
public:
    virtual ~IDiagnosticsLogger() = default;
    virtual void LogMessage(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    // BaseExceptionHandler sends the errors it swallows here, after a check that the pointer is
    // not null, so this may be their only trace.
    virtual void LogException(const std::exception_ptr& error) = 0;
};

/// Writes diagnostics to the program's log.
class ConsoleLogger final : public IDiagnosticsLogger {
public:
    void LogMessage(std::string_view message) override { Log::Info(message); }
    void LogWarning(std::string_view message) override { Log::Warning(message); }
    void LogError(std::string_view message) override { Log::Error(message); }
    void LogException(const std::exception_ptr& error) override { Log::Exception(error); }
};

} // namespace wardwell
