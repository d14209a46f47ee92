#pragma once

#include <exception>
#include <string_view>

namespace wardwell {

enum class LogLevel { Info, Warning, Error, Exception };

/// Where log lines go.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The program's log. Until another handler is set, warnings and errors go to standard error.
class Log {
public:
    static void Info(std::string_view message) { Handler().Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Handler().Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Handler().Write(LogLevel::Error, message); }
    /// Writes an error with all its causes.
    static void Exception(const std::exception_ptr& error);

    static ILogHandler& Handler();
    /// Whoever sets a handler puts the one before it back before its own dies.
    static void SetHandler(ILogHandler& handler);
    /// Whether information lines reach standard error too.
    static void SetVerbose(bool verbose);
};

} // namespace wardwell
