#pragma once

#include <cstdint>

namespace wardwell {

/// A source of uniform random numbers.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// In [min, max); `min` when the range is empty.
    virtual int Integer(int min, int max) = 0;
    /// In [min, max].
    virtual float Float(float min, float max) = 0;
};

/// Gives the same numbers for the same seed on every platform, which the standard distributions do not promise.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    int Integer(int min, int max) override;
    float Float(float min, float max) override;
    std::uint64_t Bits();

private:
    std::uint64_t _state;
};

} // namespace wardwell
