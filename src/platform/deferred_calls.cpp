/*
 * Keeps waiting calls sorted by the time they fall due, and runs them on demand with their
 * exceptions contained.
 */
#include "platform/deferred_calls.h"

#include <vector>

#include "base/log.h"
#include "platform/time_source.h"

namespace wardwell {

void DeferredCalls::Post(std::function<void()> call, std::chrono::nanoseconds delay) {
    _calls.emplace(_time.Monotonic() + delay, std::move(call));
}

void DeferredCalls::RunDue() {
    // Due calls leave the map before the first one runs, so a call may Post or Clear without
    // upsetting the loop. Clear then no longer stops the calls already taken out.
    std::vector<std::function<void()>> due;
    const auto end = _calls.upper_bound(_time.Monotonic());
    for (auto call = _calls.begin(); call != end; call = _calls.erase(call)) due.push_back(std::move(call->second));
    for (const auto& call : due) RunGuarded(call);
}

void DeferredCalls::RunGuarded(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        ++_escapedErrors;
        Log::Exception(std::current_exception());
    }
}

} // namespace wardwell
