/*
 * Turns a polyline into headings keyed by share of its length, and looks up the one in force at a
 * progress.
 */
#include "world/pathfinding/angle_trajectory.h"

#include <algorithm>

namespace wardwell {

AngleTrajectory AngleTrajectory::Along(std::span<const glm::vec3> points) {
    AngleTrajectory trajectory;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto segment = points[i] - points[i - 1];
        const float length = glm::length(segment);
        if (length > 0) trajectory.Add(total, HeadingAlong(segment));
        total += length;
    }
    // An entry exists only if its segment added to total, so this never divides by zero. Segments
    // of 3 and 1 give 0 and 0.75.
    for (auto& entry : trajectory._entries) entry.Progress = std::min(entry.Progress / total, 1.0f);
    return trajectory;
}

glm::quat AngleTrajectory::Solve(float p) const {
    glm::quat heading(0, 0, 0, 0);
    for (const auto& entry : _entries) {
        if (entry.Progress > p) break;
        heading = entry.Quaternion;
    }
    return heading;
}

} // namespace wardwell
