#pragma once

#include <algorithm>
#include <cstdint>

#include "base/big_integer.h"

namespace wardwell {

/// What it costs to end a construction now: the share of the full price that is still to wait, but for an expensive
/// one never less than a floor.
inline BigInteger SpeedUpPrice(const BigInteger& fullPrice, std::int64_t remaining, std::int64_t duration) {
    constexpr int Floor = 50;
    const double share =
        duration > 0 ? static_cast<double>(std::max<std::int64_t>(remaining, 0)) / static_cast<double>(duration) : 0;
    const auto price = BigInteger::FromDouble(share * fullPrice.ToDouble());
    return price < Floor && fullPrice > Floor ? Floor : price;
}

} // namespace wardwell
