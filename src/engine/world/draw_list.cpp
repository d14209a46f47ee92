#include "engine/world/draw_list.h"

#include <algorithm>

#include "engine/world/camera.h"

namespace wardwell {

void DrawList::Begin(const Camera& camera) {
    Solid.clear();
    Translucent.clear();
    Billboards.Clear();

    const Mat4& place = camera.Object().WorldMatrix();
    _viewProjection = camera.ViewProjection();
    _right = glm::normalize(Vec3(place[0]));
    _up = glm::normalize(Vec3(place[1]));
    _pixelsPerUnit = camera.ViewportSize().y / (2 * camera.Size() * glm::length(place[1]));
}

bool DrawList::InView(const Bounds& bounds, const Mat4& matrix) const {
    const Bounds clip = bounds.Transformed(_viewProjection * matrix);
    return clip.Min.x <= 1 && clip.Max.x >= -1 && clip.Min.y <= 1 && clip.Max.y >= -1;
}

float DrawList::PixelsPerUnit(const Mat4& matrix) const {
    return _pixelsPerUnit * std::max(glm::length(matrix[0]), glm::length(matrix[1]));
}

} // namespace wardwell
