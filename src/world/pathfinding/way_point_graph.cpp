/*
 * Builds the nodes and directed transitions of a path file and finds them by id, name or pair of
 * ends. Only the first and last points of a path become nodes; those between serve just as
 * positions on the transition.
 */
#include "world/pathfinding/way_point_graph.h"

#include "world/pathfinding/path_file.h"

namespace wardwell {

WayPointGraph::WayPointGraph(const WayPointJsonPathCollectionDTO& file, const WaypointAdjustContainer& adjusters) {
    OrderedMap<std::int32_t, const WayPointJsonDTO*> records;
    // These pointers lead into the file's own records and are used only during construction; nodes
    // and points copy what they need.
    for (const auto& point : file.WayPoints) records.Add(point.Id, &point);

    for (const auto& path : file.Paths) {
        if (path.Path.empty() || path.Distance < 0) throw ArgumentError("A path is empty or has a negative distance");
        std::vector<GraphPositionResolver> points;
        for (const auto id : path.Path) points.push_back({&adjusters, records.At(id)->Position, records.At(id)->Name});

        auto& start = NodeFor(*records.At(path.Path.front()));
        const auto& destination = NodeFor(*records.At(path.Path.back()));
        // A deque does not move its elements when it grows at the end, so the addresses stored
        // below stay valid.
        const auto& transition = _transitions.emplace_back(path.Distance, start, destination, std::move(points));
        // Keeps the first path for a pair of ends. A later one for the same pair is still listed
        // among the start's transitions.
        _transitionsByEnds.try_emplace({start.WayPointId(), destination.WayPointId()}, &transition);
        start.AddTransition(transition);
    }
}

const Transition* WayPointGraph::FindTransition(std::int32_t wayPointA, std::int32_t wayPointB) const {
    const auto found = _transitionsByEnds.find({wayPointA, wayPointB});
    return found == _transitionsByEnds.end() ? nullptr : found->second;
}

const Node* WayPointGraph::FindNodeByName(std::string_view name) const {
    const auto* found = _nodesByName.Find(name);
    return found ? *found : nullptr;
}

void WayPointGraph::Invalidate(std::string_view name) {
    const Node* node = FindNodeByName(name);
    // For a name without a node, node is null and matches no transition.
    for (auto& transition : _transitions)
        if (&transition.Start() == node || &transition.Destination() == node) transition.Invalidate();
}

Node& WayPointGraph::NodeFor(const WayPointJsonDTO& point) {
    if (auto* known = _nodes.Find(point.Id)) return *known;
    auto& node = _nodes.Add(point.Id, Node(point.Id, point.Name, point.Position));
    if (!_nodesByName.Contains(point.Name)) _nodesByName.Add(point.Name, &node);
    return node;
}

} // namespace wardwell
