/*
 * Reads the system's clocks, keeps a simulated clock that moves only on request, and measures
 * durations with a stopwatch on either. The stopwatch uses monotonic time, so changing the
 * calendar does not disturb it.
 */
#include "platform/time_source.h"

#include <ctime>

namespace wardwell {

std::string DateTimeText(UtcTime time) {
    // Rounds down, also before 1970: -1 ms becomes second -1, the last second of 1969.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts)};
}

std::string DateTimeText(LocalTime time) {
    // The local count is relabelled as UTC, so `gmtime_r` prints it as it stands and no zone is
    // applied twice.
    return DateTimeText(UtcTime(time.time_since_epoch()));
}

std::int64_t ITimeSource::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

std::chrono::nanoseconds SystemTime::Monotonic() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

UtcTime SystemTime::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

LocalTime SystemTime::LocalNow() const {
    const auto now = UtcNow();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // `tm_gmtoff` is the offset in force at this instant, daylight saving included.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(parts.tm_gmtoff));
}

SimulatedTime::SimulatedTime(UtcTime start, std::chrono::minutes utcOffset) : _start(start), _utcOffset(utcOffset) {}

UtcTime SimulatedTime::UtcNow() const {
    // Only the result is rounded; `_elapsed` keeps its nanoseconds, so short frames add up without
    // loss.
    return _start + std::chrono::floor<std::chrono::milliseconds>(_elapsed);
}

LocalTime SimulatedTime::LocalNow() const {
    return LocalTime(UtcNow().time_since_epoch() + _utcOffset);
}

void SimulatedTime::SetUtcNow(UtcTime now) {
    // With a start of 100 s and 10 s elapsed, setting 500 s moves the start to 490 s. `_elapsed`
    // stays, so `Monotonic` does not jump.
    _start += now - UtcNow();
}

void Stopwatch::Start() {
    // Starting a running watch changes nothing.
    if (!_runningSince) _runningSince = _time->Monotonic();
}

void Stopwatch::Stop() {
    // Must be read before the reset, which would lose the current stretch: 2 s banked and 3 s
    // running become 5 s.
    _banked = Elapsed();
    _runningSince.reset();
}

void Stopwatch::Restart() {
    _banked = {};
    _runningSince = _time->Monotonic();
}

std::chrono::nanoseconds Stopwatch::Elapsed() const {
    return _runningSince ? _banked + (_time->Monotonic() - *_runningSince) : _banked;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

double Stopwatch::ElapsedSeconds() const {
    return std::chrono::duration<double>(Elapsed()).count();
}

} // namespace wardwell
