#include "base/log.h"

#include <cstdio>

#include "base/error.h"

namespace wardwell {
namespace {

struct StandardErrorHandler final : ILogHandler {
    bool Verbose = false;

    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Info && !Verbose) return;
        const char* label = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(message.size()), message.data());
    }
};

constinit StandardErrorHandler standardErrorHandler;
constinit ILogHandler* currentLogHandler = &standardErrorHandler;

} // namespace

void Log::Exception(const std::exception_ptr& error) {
    Handler().Write(LogLevel::Exception, DescribeError(error));
}

ILogHandler& Log::Handler() {
    return *currentLogHandler;
}

void Log::SetHandler(ILogHandler& handler) {
    currentLogHandler = &handler;
}

void Log::SetVerbose(bool verbose) {
    standardErrorHandler.Verbose = verbose;
}

} // namespace wardwell
