#pragma once

#include <cstdint>

namespace wardwell {

/// Folds a value into a running hash, so that a change in any bit of either spreads over all of the result.
inline std::uint64_t HashMix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccd;
}

} // namespace wardwell
