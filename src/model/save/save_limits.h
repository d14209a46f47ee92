#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "base/big_integer.h"
#include "model/rooms/room_limits.h"

namespace wardwell {

/// The values that one kind of number in a save may take. A save is outside input, so the load refuses what no game
/// could have written and what would overflow the clock or take minutes to build or to price; and so that every save
/// loads again, the game refuses to write such a value too.
struct SavedRange {
    std::int64_t Min;
    std::int64_t Max;

    /// The value; an ArgumentOutOfRangeError that names it when it lies outside.
    std::int64_t Check(std::string_view name, std::int64_t value) const;
};

namespace SaveLimits {

/// Millions of years, yet small enough that sums and differences of two times fit 64 bits.
inline constexpr std::int64_t MaxTime = std::int64_t{1} << 61;

inline constexpr SavedRange Ticks{0, MaxTime};
inline constexpr SavedRange Time{-MaxTime, MaxTime};
/// A price is an exact power with the level as its exponent.
inline constexpr SavedRange Level{0, 100'000};
inline constexpr SavedRange DeviceCount{0, MaxDeviceCount};
/// Each room may ask for many devices, so a short text could otherwise fill the memory.
inline constexpr SavedRange RoomCount{0, 1'000};
inline constexpr SavedRange WatchedAds{0, std::numeric_limits<int>::max() / 2};

/// A big integer of a save has at most as many digits as the load reads. One that the game changes stops at that
/// bound instead of passing it, as a counter stops at its last digit: however large an income, it never makes a save
/// that the next start refuses.
BigInteger Saturated(const BigInteger& value);

} // namespace SaveLimits
} // namespace wardwell
