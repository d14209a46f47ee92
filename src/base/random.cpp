/*
 * Draws numbers by stepping a 64-bit state and scaling the mixed result into the range that the
 * caller asks for.
 */
#include "base/random.h"

namespace wardwell {

int SeededRandom::Integer(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the width of a range can exceed an int. From 3 to 6 the count
    // is 3, the remainder 0 to 2 and the result 3 to 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float SeededRandom::Float(float min, float max) {
    const double share = static_cast<double>(Bits() >> 32) / 0xFFFFFFFFu;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

// The SplitMix64 sequence.
std::uint64_t SeededRandom::Bits() {
    auto bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

} // namespace wardwell
