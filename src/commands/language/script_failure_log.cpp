#include "commands/language/script_failure_log.h"

#include <cctype>

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"

namespace wardwell {
namespace {

std::string WithoutNumbers(std::string_view text) {
    std::string reason;
    for (const char character : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(character)) != 0;
        if (!digit || reason.empty() || reason.back() != '#') reason.push_back(digit ? '#' : character);
    }
    return reason;
}

} // namespace

void ScriptFailureLog::Report(std::string_view script, const std::exception_ptr& error) {
    const auto description = DescribeError(error);
    auto& reasons = _told.try_emplace(std::string(script)).first->second;
    if (reasons.size() == MaxReasons || !reasons.insert(WithoutNumbers(description)).second) return;
    Log::Error(Format("The script [{0}] failed, and stopped where it failed: {1}", script.empty() ? "none" : script,
                      description));
}

} // namespace wardwell
