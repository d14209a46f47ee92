#pragma once

#include <span>
#include <vector>

#include "world/pathfinding/charts.h"

namespace wardwell {

/// Headings that each hold from their progress until the next. Before the first, all four components are zero.
class AngleTrajectory final : public IChart<glm::quat> {
public:
    /// The headings of a polyline. A segment of no length has none, so the one before it holds.
    static AngleTrajectory Along(std::span<const glm::vec3> points);

    void Add(float progress, glm::quat quaternion) { _entries.push_back({progress, quaternion}); }
    glm::quat Solve(float p) const override;

private:
    struct Entry {
        float Progress;
        glm::quat Quaternion;
    };

    std::vector<Entry> _entries;
};

} // namespace wardwell
