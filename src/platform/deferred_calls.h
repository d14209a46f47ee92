#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace wardwell {

class ITimeSource;

/// Calls that wait for the gap between two frames, where every answer of the outside world is delivered.
class DeferredCalls {
public:
    explicit DeferredCalls(const ITimeSource& time) : _time(time) {}

    void Post(std::function<void()> call, std::chrono::nanoseconds delay = {});
    /// Runs the calls that are due, earliest first. What they post waits for the next run.
    void RunDue();
    /// Runs one call, and logs and counts whatever escapes it.
    void RunGuarded(const std::function<void()>& call);
    /// Drops every call that waits, for when those who would hear them are gone.
    void Clear() { _calls.clear(); }
    int EscapedErrors() const { return _escapedErrors; }

private:
    const ITimeSource& _time;
    std::multimap<std::chrono::nanoseconds, std::function<void()>> _calls;
    int _escapedErrors = 0;
};

} // namespace wardwell
