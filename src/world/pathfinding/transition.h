#pragma once

#include <string>
#include <vector>

#include "model/units/way_point_resolver.h"
#include "world/pathfinding/angle_trajectory.h"

namespace wardwell {

class WaypointAdjustContainer;

/// A way point at which a path starts or ends.
class Node final : public INode {
public:
    Node(std::int32_t id, std::string name, glm::vec3 position)
        : _id(id), _name(std::move(name)), _position(position) {}

    const std::string& WayPointName() const override { return _name; }
    std::int32_t WayPointId() const override { return _id; }
    const std::vector<const ITransition*>& Transitions() const override { return _transitions; }
    /// As in the file, whatever adjuster there is.
    glm::vec3 Position() const { return _position; }
    void AddTransition(const ITransition& transition) { _transitions.push_back(&transition); }

private:
    std::int32_t _id;
    std::string _name;
    glm::vec3 _position;
    std::vector<const ITransition*> _transitions;
};

/// Where a point of a path is now: at the adjuster of its name, or else where the file puts it.
struct GraphPositionResolver {
    const WaypointAdjustContainer* Adjusters;
    glm::vec3 Position;
    std::string Name;

    glm::vec3 Value() const;
};

/// A path between two nodes, with the place and heading of a unit at each share of the way.
class Transition final : public ITransition {
public:
    Transition(std::int64_t distance, const Node& start, const Node& destination,
               std::vector<GraphPositionResolver> points)
        : _distance(distance), _start(start), _destination(destination), _points(std::move(points)) {}

    const Node& Start() const { return _start; }
    const Node& Destination() const override { return _destination; }
    std::int64_t Distance() const override { return _distance; }

    glm::vec3 GetPositionOnPath(float percentage) const;
    /// All four components are zero on a path of no length.
    glm::quat GetAngleOnPath(float percentage) const;
    /// Has the points looked up again at the next query.
    void Invalidate() { _needsSync = true; }

private:
    void SyncIfNeeded() const;

    std::int64_t _distance;
    const Node& _start;
    const Node& _destination;
    std::vector<GraphPositionResolver> _points;
    mutable bool _needsSync = true;
    mutable ChartPieces<glm::vec3> _positions;
    mutable AngleTrajectory _angles;
};

} // namespace wardwell
