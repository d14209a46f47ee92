#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wardwell {

class INode;
class IRoomEntity;
class RoomContainer;

/// A one-way path between two way points.
class ITransition {
public:
    virtual ~ITransition() = default;

    virtual const INode& Destination() const = 0;
    /// In the unit that speeds are given in, so that distance / speed is milliseconds.
    virtual std::int64_t Distance() const = 0;
};

/// A way point at which paths start or end.
class INode {
public:
    virtual ~INode() = default;

    virtual const std::string& WayPointName() const = 0;
    virtual std::int32_t WayPointId() const = 0;
    /// The paths that start here. Their order matters: it breaks ties, and a waiting line follows the first.
    virtual const std::vector<const ITransition*>& Transitions() const = 0;

    /// The first path to a way point of that name, or nullptr.
    const ITransition* FindTransitionTo(std::string_view wayPointName) const;
};

/// The building's way-point graph, as far as the model needs it. Nodes are borrowed for one step and never kept.
class IWayPointResolver {
public:
    virtual ~IWayPointResolver() = default;

    /// Null for an id that the graph lacks.
    virtual const INode* Resolve(std::int32_t wayPointId) const = 0;
    /// The room or sub-room whose slot the way point stands for, or null.
    virtual std::shared_ptr<IRoomEntity> FindRoom(std::string_view wayPointName) const = 0;
    /// Fails for a name that the graph lacks.
    virtual const INode& ResolveByName(std::string_view wayPointName) const = 0;
};

/// What `FindRoom` answers: "Slot_3" stands for the room, or the sub-room, in slot 3.
std::shared_ptr<IRoomEntity> FindRoomAtWayPoint(const RoomContainer& rooms, std::string_view wayPointName);

} // namespace wardwell
