#pragma once

#include <cstdint>
#include <limits>

namespace wardwell {

/// The time of an event that is not scheduled.
inline constexpr std::int64_t NeverTick = std::numeric_limits<std::int64_t>::max();

inline constexpr std::int64_t TicksPerDay = 86'400'000;

/// A game time moved by a duration. Durations come from content, so a sum beyond the range stops at its end.
constexpr std::int64_t AddTicks(std::int64_t time, std::int64_t duration) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(time, duration, &sum)) return sum;
    return duration > 0 ? NeverTick : std::numeric_limits<std::int64_t>::min();
}

/// Something with work to do at a known game time.
class ITickable {
public:
    virtual ~ITickable() = default;
    /// Acts on what is due now.
    virtual void Tick() = 0;
    virtual std::int64_t NextTickAt() const = 0;
};

} // namespace wardwell
