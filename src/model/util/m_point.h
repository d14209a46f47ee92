#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace wardwell {

/// A pair of integers that can key a map.
struct MPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    /// Wraps when the square does not fit.
    std::int64_t SqDistance(const MPoint& b) const {
        const auto dx = static_cast<std::uint64_t>(std::int64_t{X} - b.X);
        const auto dy = static_cast<std::uint64_t>(std::int64_t{Y} - b.Y);
        return static_cast<std::int64_t>(dy * dy + dx * dx);
    }

    std::string ToString() const { return "X: " + std::to_string(X) + ", Y: " + std::to_string(Y); }
    bool operator==(const MPoint&) const = default;
};

} // namespace wardwell

template <>
struct std::hash<wardwell::MPoint> {
    std::size_t operator()(const wardwell::MPoint& point) const noexcept {
        return (static_cast<std::uint32_t>(point.X) * 397U) ^ static_cast<std::uint32_t>(point.Y);
    }
};
