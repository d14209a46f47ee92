/*
 * Gives position and heading along a path from charts that are built at the first query and
 * rebuilt after Invalidate.
 */
#include "world/pathfinding/transition.h"

#include "engine/scene/scene_object.h"
#include "world/pathfinding/waypoint_adjust_container.h"
#include "world/pathfinding/waypoint_adjusters.h"

namespace wardwell {

glm::vec3 GraphPositionResolver::Value() const {
    const auto* adjuster = Adjusters->TryGetAdjuster(Name);
    return adjuster ? adjuster->Object().Position() : Position;
}

glm::vec3 Transition::GetPositionOnPath(float percentage) const {
    SyncIfNeeded();
    return _positions.Solve(percentage);
}

glm::quat Transition::GetAngleOnPath(float percentage) const {
    SyncIfNeeded();
    return _angles.Solve(percentage);
}

void Transition::SyncIfNeeded() const {
    if (!std::exchange(_needsSync, false)) return;
    std::vector<glm::vec3> places;
    places.reserve(_points.size());
    // Adjusters are read only here, so an object that moves later does not shift the path until
    // the next Invalidate. Both charts use the same places.
    for (const auto& point : _points) places.push_back(point.Value());
    _positions = Chart3DLinearPieceBuilder().Build(places);
    _angles = AngleTrajectory::Along(places);
}

} // namespace wardwell
