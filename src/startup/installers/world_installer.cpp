/*
 * Installs the world's side of the game in four steps: pathfinding, prompting services, client
 * commands and views. Main runs it after the model's installer and before the client's.
 */
#include "base/container.h"
#include "engine/templates/component_registry.h"
#include "startup/installers/installers.h"
#include "startup/installers/interface/prompt_bindings.h"
#include "startup/installers/service_bindings.h"
#include "world/pathfinding/path_file.h"
#include "world/pathfinding/pathfinder_path_container.h"
#include "world/pathfinding/waypoint_adjust_container.h"
#include "world/pathfinding/waypoint_adjusters.h"

namespace wardwell {
namespace {

// PathfinderPathContainer serves both as resolver and as graph of waypoints, so both interfaces
// lead to one binding. The adjusters are components and go into the registry, while
// WaypointAdjustContainer is bound as a service.
void BindPathfinding(Container& container) {
    container.Bind<WaypointAdjustContainer>();
    container.Bind<PathfinderDtoProvider, IPathfinderDTOProvider>();
    container.Bind<PathfinderPathContainer, IWayPointResolver, IWayPointGraph>();
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<DeviceEnterWaypointAdjuster>("DeviceEnterWaypointAdjuster");
    components.Add<DeviceExitWaypointAdjuster>("DeviceExitWaypointAdjuster");
}

} // namespace

void WorldInstaller::InstallTo(Container& container) {
    BindPathfinding(container);
    BindPromptServices(container);
    AddClientCommands(container);
    BindWorldViews(container);
}

} // namespace wardwell
