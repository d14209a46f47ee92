#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace wardwell {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// "2031-04-09 18:05:00".
std::string DateTimeText(UtcTime time);
std::string DateTimeText(LocalTime time);

/// The device's clocks.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// Time since an arbitrary start; never goes back.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    virtual UtcTime UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;

    std::int64_t UnixSeconds() const;
};

/// The clocks of the operating system.
class SystemTime final : public ITimeSource {
public:
    std::chrono::nanoseconds Monotonic() const override;
    UtcTime UtcNow() const override;
    LocalTime LocalNow() const override;
};

/// Clocks that move only when told to, for runs that must repeat exactly.
class SimulatedTime final : public ITimeSource {
public:
    explicit SimulatedTime(UtcTime start, std::chrono::minutes utcOffset = {});

    std::chrono::nanoseconds Monotonic() const override { return _elapsed; }
    UtcTime UtcNow() const override;
    LocalTime LocalNow() const override;

    void Advance(std::chrono::nanoseconds time) { _elapsed += time; }
    /// Moves the calendar alone, like a player who sets the device's clock.
    void SetUtcNow(UtcTime now);

private:
    UtcTime _start;
    std::chrono::minutes _utcOffset;
    std::chrono::nanoseconds _elapsed{0};
};

/// Measures the real time that passes while it runs. It is created stopped.
class Stopwatch {
public:
    explicit Stopwatch(const ITimeSource& time) : _time(&time) {}

    /// Continues from the previous reading.
    void Start();
    void Stop();
    void Restart();

    std::chrono::nanoseconds Elapsed() const;
    std::int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;

private:
    const ITimeSource* _time;
    std::chrono::nanoseconds _banked{0};
    std::optional<std::chrono::nanoseconds> _runningSince;
};

} // namespace wardwell
