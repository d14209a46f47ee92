#pragma once

#include <string>

#include "base/event.h"
#include "base/ordered_map.h"

namespace wardwell {

class WaypointAdjuster;

/// The scene objects that currently stand in for way points, by way-point name.
class WaypointAdjustContainer {
public:
    Event<const WaypointAdjuster&> OnRegisterAdjuster;
    Event<const WaypointAdjuster&> OnUnregisterAdjuster;

    /// Fails when the name is taken.
    void RegisterAdjuster(const WaypointAdjuster& adjuster);
    void UnregisterAdjuster(const WaypointAdjuster& adjuster);
    /// Null when the way point is where its file puts it.
    const WaypointAdjuster* TryGetAdjuster(std::string_view pointName) const;

private:
    OrderedMap<std::string, const WaypointAdjuster*> _adjusters;
};

} // namespace wardwell
