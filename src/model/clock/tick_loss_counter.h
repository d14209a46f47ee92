#pragma once

#include <cstdint>
#include <string_view>

namespace wardwell {

/// Counts the steps in which a next event time failed to move forward, and logs them once that looks like a stall.
class TickLossCounter {
public:
    void Count(std::int64_t nextTickAt, std::string_view owner);
    void Reset() { _lossTicks = 0; }

private:
    std::int64_t _lossTicks = 0;
};

} // namespace wardwell
