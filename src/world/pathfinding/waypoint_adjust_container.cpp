/*
 * Holds the adjusters by name and tells subscribers when one comes or goes.
 */
#include "world/pathfinding/waypoint_adjust_container.h"

#include "world/pathfinding/waypoint_adjusters.h"

namespace wardwell {

void WaypointAdjustContainer::RegisterAdjuster(const WaypointAdjuster& adjuster) {
    // Stored before the event is raised, so a subscriber that looks the name up already finds the
    // adjuster; removal likewise comes before its event.
    _adjusters.Add(adjuster.Name(), &adjuster);
    OnRegisterAdjuster.Invoke(adjuster);
}

void WaypointAdjustContainer::UnregisterAdjuster(const WaypointAdjuster& adjuster) {
    if (_adjusters.Remove(adjuster.Name())) OnUnregisterAdjuster.Invoke(adjuster);
}

const WaypointAdjuster* WaypointAdjustContainer::TryGetAdjuster(std::string_view pointName) const {
    const auto* found = _adjusters.Find(pointName);
    return found ? *found : nullptr;
}

} // namespace wardwell
