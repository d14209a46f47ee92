#pragma once

#include <exception>
#include <string_view>

namespace wardwell {

/// Where game logic reports what a developer should know.
class ILogger {
public:
    virtual ~ILogger() = default;
    /// A trace meant for game designers.
    virtual void GDTrace(std::string_view message) = 0;
    virtual void Trace(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Error(const std::exception& error, std::string_view message) = 0;
};

} // namespace wardwell
