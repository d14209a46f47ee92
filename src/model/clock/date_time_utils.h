#pragma once

#include <chrono>
#include <cstdint>

namespace wardwell {

/// A moment of real time.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Tells the real date and time, as opposed to the game time.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual UtcTime UtcNow() const = 0;
};

/// Converts between real time and Unix time.
struct DateTimeUtils {
    static constexpr UtcTime UnixEpoch{};

    /// Fails for a time outside the years 1 to 9999.
    static UtcTime ToDateTime(std::int64_t seconds);
    static std::int64_t ToLongTime(UtcTime date);
    static std::int64_t ToLongTimeMilliseconds(UtcTime date);
};

} // namespace wardwell
