#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/lazy.h"
#include "base/ordered_map.h"
#include "model/units/way_point_resolver.h"

namespace wardwell {

class IConfigManager;
struct IRoomConfig;

/// A floor plan without geometry, laid out from the tables: every cabinet and parking gets its slot, line, devices and
/// lots, so rows that a test adds or changes are served too.
class FixtureWayPoints final : public IWayPointResolver {
public:
    // A patient walks 10 a millisecond and a car drives 20.
    /// From a spawn, a lot or a device to any slot or to "Exit".
    static constexpr std::int64_t Corridor = 10'000;
    /// From a slot to its "Enter", and from the front of a line to a device or a lot.
    static constexpr std::int64_t Doorway = 5'000;
    /// From one place of a line to the next.
    static constexpr std::int64_t Step = 2'000;

    FixtureWayPoints(const IConfigManager& tables, Lazy<RoomContainer> rooms);

    /// Adds a path, and its ends where they are new.
    void Connect(const std::string& from, const std::string& to, std::int64_t distance);

    /// Makes every path this many times as long.
    void Stretch(int factor) {
        for (auto& path : _paths) path.Length *= factor;
    }

    const INode* Resolve(std::int32_t wayPointId) const override;
    std::shared_ptr<IRoomEntity> FindRoom(std::string_view wayPointName) const override;
    const INode& ResolveByName(std::string_view wayPointName) const override { return *_byName.At(wayPointName); }

private:
    struct Node final : INode {
        std::string Name;
        std::int32_t Id = 0;
        std::vector<const ITransition*> Paths;

        const std::string& WayPointName() const override { return Name; }
        std::int32_t WayPointId() const override { return Id; }
        const std::vector<const ITransition*>& Transitions() const override { return Paths; }
    };

    struct Path final : ITransition {
        Path(const Node& end, std::int64_t length) : End(end), Length(length) {}

        const Node& End;
        std::int64_t Length;

        const INode& Destination() const override { return End; }
        std::int64_t Distance() const override { return Length; }
    };

    Node& Add(const std::string& name);
    Node& Named(const std::string& name);
    void Connect(Node& from, const Node& to, std::int64_t distance);
    /// Lays out the room's slot and line, and answers the front place.
    Node& AddLine(const IRoomConfig& room, int places);
    void AddCabinets(const IConfigManager& tables);
    void AddParkings(const IConfigManager& tables);

    Lazy<RoomContainer> _rooms;
    std::deque<Node> _nodes;
    std::deque<Path> _paths;
    OrderedMap<std::string, Node*> _byName;
    std::vector<std::string> _slots;
    /// Where units choose their next room.
    std::vector<std::string> _crossings{"spawn", "carSpawn"};
};

} // namespace wardwell
