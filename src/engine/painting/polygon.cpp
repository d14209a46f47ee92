/*
 * Trims a convex polygon in place: Cut keeps the side of a line that inward points to, and Clip
 * makes four such cuts along a rectangle's sides.
 */
#include "engine/painting/polygon.h"

namespace wardwell {

void Polygon::Cut(Vec2 point, Vec2 inward) {
    const Polygon whole = *this;
    _count = 0;
    const auto keep = [this](Vec2 corner) {
        if (_count < Capacity) _corners[_count++] = corner;
    };
    for (std::size_t i = 0; i < whole._count; ++i) {
        const Vec2 from = whole._corners[i], to = whole._corners[(i + 1) % whole._count];
        const float fromDepth = glm::dot(from - point, inward), toDepth = glm::dot(to - point, inward);
        if (fromDepth >= 0) keep(from);
        // Depths of 3 and -1 put the new corner 3/4 along the edge. A corner on the line gives 0
        // here and is kept just once, above.
        if (fromDepth * toDepth < 0) keep(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

void Polygon::Clip(const Area& area) {
    if (std::all_of(begin(), end(), [&](Vec2 corner) { return area.Contains(corner); })) return;
    Cut(area.Min, {1, 0});
    Cut(area.Min, {0, 1});
    Cut(area.Max, {-1, 0});
    Cut(area.Max, {0, -1});
}

void Polygon::Transform(const Affine& transform) {
    for (std::size_t i = 0; i < _count; ++i) _corners[i] = transform * _corners[i];
}

} // namespace wardwell
