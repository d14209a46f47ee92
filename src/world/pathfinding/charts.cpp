/*
 * Supplies the piece factories for positions and headings along a polyline, both measuring
 * segments by straight distance.
 */
#include "world/pathfinding/charts.h"

namespace wardwell {
namespace {

float SegmentLength(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b);
}

} // namespace

Chart3DLinearPieceBuilder::Chart3DLinearPieceBuilder()
    : ChartPieceBuilder([](glm::vec3 p1, glm::vec3 p2) { return std::make_shared<Chart3DLinear>(p1, p2); },
                        SegmentLength) {}

ChartQuaternionPieceBuilder::ChartQuaternionPieceBuilder()
    : ChartPieceBuilder(
          [](glm::vec3 p1, glm::vec3 p2) { return std::make_shared<ChartConstant<glm::quat>>(HeadingAlong(p2 - p1)); },
          SegmentLength) {}

glm::quat HeadingAlong(glm::vec3 direction) {
    const float yaw = std::atan2(direction.x, direction.z);
    // Negated because a positive turn about +X tips +Z downwards. Straight up, (0, 1, 0), gives
    // yaw 0 and pitch -90 degrees; the product applies pitch first, then yaw.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

} // namespace wardwell
