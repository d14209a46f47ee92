#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "model/services/data_provider.h"
#include "world/pathfinding/way_point_graph.h"

namespace wardwell {

class BuildingEntity;
class IPathfinderDTOProvider;
class RoomContainer;

/// Serves the paths of the current building to the model and to the views, loading them at their first use.
class PathfinderPathContainer final : public IWayPointResolver, public IWayPointGraph {
public:
    PathfinderPathContainer(const IDataProvider<RoomContainer>& roomContainerProvider,
                            const IPathfinderDTOProvider& pathfinderDtoProvider, const BuildingEntity& buildingEntity,
                            WaypointAdjustContainer& waypointAdjustContainer);

    const INode* Resolve(std::int32_t wayPointId) const override { return FindNode(wayPointId); }
    std::shared_ptr<IRoomEntity> FindRoom(std::string_view wayPoint) const override;
    const INode& ResolveByName(std::string_view wayPointName) const override;
    const Transition* FindTransition(std::int32_t wayPointA, std::int32_t wayPointB) const override {
        return Setup().FindTransition(wayPointA, wayPointB);
    }
    const Node* FindNode(std::int32_t wayPointId) const override { return Setup().FindNode(wayPointId); }

private:
    const WayPointGraph& Setup() const;

    const IDataProvider<RoomContainer>& _roomContainerProvider;
    const IPathfinderDTOProvider& _pathfinderDtoProvider;
    const BuildingEntity& _buildingEntity;
    WaypointAdjustContainer& _adjusters;
    /// By pathfinder id. The graph of a building that was left is kept, since its units may still point into it.
    mutable OrderedMap<std::string, std::unique_ptr<WayPointGraph>> _graphs;
    Subscription _adjusterRegistered;
    Subscription _adjusterUnregistered;
};

} // namespace wardwell
