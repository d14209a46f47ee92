/*
 * Treats an excessive number in one of two ways: Check refuses it with an error, Saturated
 * replaces it with the nearest bound.
 */
#include "model/save/save_limits.h"

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

std::int64_t SavedRange::Check(std::string_view name, std::int64_t value) const {
    if (value < Min || value > Max)
        throw ArgumentOutOfRangeError(Format("{0} is {1}, but should be from {2} to {3}", name, value, Min, Max));
    return value;
}

BigInteger SaveLimits::Saturated(const BigInteger& value) {
    // Computed once. If MaxDigits were 3, this would be 999, and -1,200 would become -999.
    static const auto largest = BigInteger::Pow(10, BigInteger::MaxDigits) - 1;
    if (value > largest) return largest;
    if (value < -largest) return -largest;
    return value;
}

} // namespace wardwell
