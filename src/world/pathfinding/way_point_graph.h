#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/ordered_map.h"
#include "world/pathfinding/transition.h"

namespace wardwell {

struct WayPointJsonDTO;
struct WayPointJsonPathCollectionDTO;

/// The views' access to the paths. What it gives stays valid for the whole run.
class IWayPointGraph {
public:
    virtual ~IWayPointGraph() = default;
    /// The first path of the file between the two; null when there is none.
    virtual const Transition* FindTransition(std::int32_t wayPointA, std::int32_t wayPointB) const = 0;
    virtual const Node* FindNode(std::int32_t wayPointId) const = 0;
};

/// The paths of one building.
class WayPointGraph final : public IWayPointGraph {
public:
    /// Fails on a repeated id, and on a path that is empty, has a negative length or names an unknown id.
    WayPointGraph(const WayPointJsonPathCollectionDTO& file, const WaypointAdjustContainer& adjusters);
    WayPointGraph(const WayPointGraph&) = delete;
    WayPointGraph& operator=(const WayPointGraph&) = delete;

    const Transition* FindTransition(std::int32_t wayPointA, std::int32_t wayPointB) const override;
    const Node* FindNode(std::int32_t wayPointId) const override { return _nodes.Find(wayPointId); }
    /// Of the nodes with this name, the one that a path names first.
    const Node* FindNodeByName(std::string_view name) const;
    /// Has the paths that start or end at the named node look their points up again.
    void Invalidate(std::string_view name);

private:
    Node& NodeFor(const WayPointJsonDTO& point);

    OrderedMap<std::int32_t, Node> _nodes;
    OrderedMap<std::string, const Node*> _nodesByName;
    std::deque<Transition> _transitions;
    std::map<std::pair<std::int32_t, std::int32_t>, const Transition*> _transitionsByEnds;
};

} // namespace wardwell
