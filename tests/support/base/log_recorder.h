#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace wardwell {

/// Keeps what is logged while it lives, in place of printing it.
class LogRecorder final : public ILogHandler {
public:
    std::vector<std::string> Lines;
    /// The lines of the error and exception levels.
    std::vector<std::string> Errors;

    LogRecorder() : _previous(Log::Handler()) { Log::SetHandler(*this); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() override { Log::SetHandler(_previous); }

    void Write(LogLevel level, std::string_view message) override {
        Lines.emplace_back(message);
        if (level >= LogLevel::Error) Errors.emplace_back(message);
    }

private:
    ILogHandler& _previous;
};

} // namespace wardwell
