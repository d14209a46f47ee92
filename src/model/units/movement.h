#pragma once

#include <cstdint>
#include <string>

namespace wardwell {

/// A unit's current leg on the way-point graph. Once `FinishAt` has passed, the unit stands at `WayPointB`.
struct Movement {
    std::int32_t WayPointA = 0;
    std::int32_t WayPointB = 0;
    std::int64_t StartAt = 0;
    std::int64_t FinishAt = 0;

    /// The same leg, over just before it was to start.
    Movement CloneAsCompleted() const { return {WayPointA, WayPointB, StartAt - 2, StartAt - 1}; }

    std::string ToString() const;
    bool operator==(const Movement&) const = default;
};

} // namespace wardwell
