#include "world/pathfinding/waypoint_adjusters.h"

#include "engine/scene/scene_object.h"
#include "world/pathfinding/waypoint_adjust_container.h"

namespace wardwell {

std::string WaypointAdjuster::Name() const {
    return Object().Name();
}

void WaypointAdjuster::Register() {
    _container.RegisterAdjuster(*this);
}

void WaypointAdjuster::Unregister() {
    // One that never registered must not take away the entry of another with the same name.
    if (_container.TryGetAdjuster(Name()) == this) _container.UnregisterAdjuster(*this);
}

} // namespace wardwell
