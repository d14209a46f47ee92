#pragma once

#include <chrono>
#include <cstdint>

namespace wardwell {

/// A countdown with a bar, as far as the world needs to know it.
class IProgressTimer {
public:
    virtual ~IProgressTimer() = default;

    virtual void SetContent(std::int64_t totalTicks, std::chrono::milliseconds remaining) = 0;
};

} // namespace wardwell
