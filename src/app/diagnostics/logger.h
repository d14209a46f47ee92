#pragma once

#include "base/format.h"
#include "base/log.h"
#include "model/services/logger.h"

namespace wardwell {

/// Writes what game logic reports to the program's log. Designers' traces are dropped.
class Logger final : public ILogger {
public:
    void GDTrace(std::string_view) override {}
    void Trace(std::string_view message) override { Log::Info(message); }
    void Error(std::string_view message) override { Log::Error(message); }
    void Error(const std::exception& error, std::string_view message) override {
        Log::Error(Format("{0}. Exception: {1}", message, error.what()));
    }
};

} // namespace wardwell
