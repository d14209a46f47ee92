#pragma once

#include <array>
#include <initializer_list>

#include "engine/painting/area.h"

namespace wardwell {

/// A small convex polygon that can be trimmed. Clipping it here, and not on the device, keeps a batch whole.
class Polygon {
public:
    static constexpr std::size_t Capacity = 12;

    Polygon(std::initializer_list<Vec2> corners) {
        for (const Vec2& corner : corners) _corners[_count++] = corner;
    }
    explicit Polygon(const Area& area)
        : Polygon({area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}}) {}

    /// Keeps what lies on the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void Clip(const Area& area);
    void Transform(const Affine& transform);

    const Vec2* begin() const { return _corners.data(); }
    const Vec2* end() const { return _corners.data() + _count; }

private:
    std::array<Vec2, Capacity> _corners;
    std::size_t _count = 0;
};

} // namespace wardwell
