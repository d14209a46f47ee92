/*
 * Keeps one way-point graph per pathfinder id and answers lookups from that of the current
 * building. Lookups go through Setup, which loads a graph the first time its id is needed.
 * Adjusters that come or go mark the affected paths in the graphs held so far.
 */
#include "world/pathfinding/pathfinder_path_container.h"

#include "config/places/location_configs.h"
#include "model/player/building_entity.h"
#include "world/pathfinding/path_file.h"
#include "world/pathfinding/waypoint_adjust_container.h"
#include "world/pathfinding/waypoint_adjusters.h"

namespace wardwell {

PathfinderPathContainer::PathfinderPathContainer(const IDataProvider<RoomContainer>& roomContainerProvider,
                                                 const IPathfinderDTOProvider& pathfinderDtoProvider,
                                                 const BuildingEntity& buildingEntity,
                                                 WaypointAdjustContainer& waypointAdjustContainer)
    : _roomContainerProvider(roomContainerProvider),
      _pathfinderDtoProvider(pathfinderDtoProvider),
      _buildingEntity(buildingEntity),
      _adjusters(waypointAdjustContainer) {
    const auto invalidate = [this](const WaypointAdjuster& adjuster) {
        // Covers the graphs of buildings already left too. A graph loaded later needs no such
        // call, since its transitions start out unsynchronised.
        for (const auto& graph : _graphs.Values()) graph->Invalidate(adjuster.Name());
    };
    _adjusterRegistered = _adjusters.OnRegisterAdjuster.Subscribe(invalidate);
    _adjusterUnregistered = _adjusters.OnUnregisterAdjuster.Subscribe(invalidate);
}

std::shared_ptr<IRoomEntity> PathfinderPathContainer::FindRoom(std::string_view wayPoint) const {
    // The result is not used, but a building whose paths cannot be loaded fails here before any
    // room is searched.
    Setup();
    return FindRoomAtWayPoint(_roomContainerProvider.Value(), wayPoint);
}

const INode& PathfinderPathContainer::ResolveByName(std::string_view wayPointName) const {
    if (const auto* node = Setup().FindNodeByName(wayPointName)) return *node;
    throw Error("Failed to resolve slot by mane " + std::string(wayPointName));
}

const WayPointGraph& PathfinderPathContainer::Setup() const {
    // Read anew at each call, so a change of the building's config switches the graph with no
    // further step.
    const std::string& id = Required(_buildingEntity.Config(), "building").PathfinderId;
    if (const auto* loaded = _graphs.Find(id)) return **loaded;
    const auto file = _pathfinderDtoProvider.LoadDTO(id);
    try {
        // The graph is built before it is added, so a failure leaves no entry and the next call
        // tries to load again.
        return *_graphs.Add(id, std::make_unique<WayPointGraph>(Required(file, "file"), _adjusters));
    } catch (const Error& error) {
        throw Error(Format("The paths '{0}' cannot be used: {1}", id, error.Message()), std::current_exception());
    }
}

} // namespace wardwell
