#pragma once

#include <cstdint>

namespace wardwell {

/// The dice of the command language. Bounds must fit 32 bits.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;

    /// Uniform in [0, max); 0 when `max` is 0.
    virtual std::int64_t Random(std::int64_t max) = 0;
    /// Uniform in [min, max); `min` when the bounds are equal.
    virtual std::int64_t RandomRange(std::int64_t min, std::int64_t max) = 0;
};

} // namespace wardwell
