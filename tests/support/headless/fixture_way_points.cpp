/*
 * Turns the cabinet and parking tables into a graph of named nodes and one-way paths. Each room
 * adds its slot, its line and what lies behind the line, and notes in `_crossings` where units
 * leave it. Only when all rooms are laid out does the constructor join every crossing to every
 * slot and to "Exit", because a crossing of the first room must also reach the last one.
 */
#include "support/headless/fixture_way_points.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"

namespace wardwell {
namespace {

/// Like a real building the plan has its limits, whatever counts a broken table asks for.
int WithinPlan(int count) {
    return std::clamp(count, 0, 100);
}

std::string SlotName(const IRoomConfig& room) {
    return Format("Slot_{0}", SlotIndexOf(room));
}

} // namespace

FixtureWayPoints::FixtureWayPoints(const IConfigManager& tables, Lazy<RoomContainer> rooms) : _rooms(std::move(rooms)) {
    AddCabinets(tables);
    AddParkings(tables);
    for (const auto& from : _crossings) {
        for (const auto& slot : _slots) Connect(from, slot, Corridor);
        Connect(from, "Exit", Corridor);
    }
}

void FixtureWayPoints::AddCabinets(const IConfigManager& tables) {
    for (const auto& cabinet : tables.CabinetTable().Values()) {
        const auto* type = cabinet.CabinetTypeIdRef();
        // Rows may share a slot; the first one lays it out and later ones are skipped, or the slot
        // would get a second line.
        if (!type || !cabinet.RoomTypeIdRef() || _byName.Contains(SlotName(cabinet))) continue;

        Node& front = AddLine(cabinet, type->LineLength);
        const int slot = SlotIndexOf(cabinet);
        // Enough devices for the longer of the two: with 3 listed and 1 at creation, devices 1 to
        // 3 are laid out.
        const int devices = std::max(static_cast<int>(type->Devices.size()), WithinPlan(type->NumDevicesAtCreate));
        for (int device = 1; device <= devices; ++device) {
            // The way in hangs on the front of the line. The way out is only noted here and gets
            // its paths at the end of the constructor.
            Connect(front, Named(Format(CabinetEntity::DeviceEnterSlotFormatString, slot, device)), Doorway);
            _crossings.push_back(Format(CabinetEntity::DeviceExitSlotFormatString, slot, device));
        }
    }
}

void FixtureWayPoints::AddParkings(const IConfigManager& tables) {
    for (const auto& parking : tables.ParkingTable().Values()) {
        const auto addSide = [&](const ParkingCabinetConfig* side, std::string_view lot, std::string_view underground) {
            if (!side || _byName.Contains(SlotName(*side))) return;
            Node& front = AddLine(*side, side->LineLength);
            // Runs one past the ground lots, and that last index names the underground one: with
            // an amount of 2, indices 0 and 1 are lots and 2 is underground.
            for (int index = 0; index <= WithinPlan(parking.GroundParkingMaxCarsAmount); ++index) {
                // A lot is both the end of the way in and a crossing, so a unit goes on from the
                // node where it stood.
                _crossings.push_back(Format(index < parking.GroundParkingMaxCarsAmount ? lot : underground, index));
                Connect(front, Named(_crossings.back()), Doorway);
            }
        };
        addSide(parking.CarParkingCabinetIdRef(), ParkingEntity::CarSlotWaypointNameFormat,
                ParkingEntity::UndergroundCarSlotWaypointName);
        addSide(parking.PassengerParkingCabinetIdRef(), ParkingEntity::PassengerSlotWaypointNameFormat,
                ParkingEntity::UndergroundPassengerSlotWaypointName);
    }
}

FixtureWayPoints::Node& FixtureWayPoints::AddLine(const IRoomConfig& room, int places) {
    const auto slot = _slots.emplace_back(SlotName(room));
    // Made with `Add`, not `Named`, so each line has an "Enter" node of its own and none can be
    // found by that name.
    Node* place = &Add("Enter");
    Connect(Named(slot), *place, Doorway);
    // A unit that finds the line full goes on from here.
    _crossings.push_back(slot);

    // Built from the back to the front, with "Enter" as the last place. A line of 4 is "Enter",
    // then places 2, 1 and 0, where 0 is the front. With one place or fewer, "Enter" is the front
    // itself.
    for (int index = WithinPlan(places) - 2; index >= 0; --index) {
        Node& ahead = Named(Format("{0}_place_{1}", slot, index));
        // Connects the place reached so far to the one ahead and moves `place` on to that one.
        Connect(*std::exchange(place, &ahead), ahead, Step);
    }
    return *place;
}

FixtureWayPoints::Node& FixtureWayPoints::Add(const std::string& name) {
    Node& node = _nodes.emplace_back();
    node.Name = name;
    // Ids count from 1 in order of creation, which is what lets `Resolve` find a node by position.
    node.Id = static_cast<std::int32_t>(_nodes.size());
    return node;
}

FixtureWayPoints::Node& FixtureWayPoints::Named(const std::string& name) {
    // A new name gets a null entry, which is filled at once, so the first mention of a name
    // creates its node. The reference into the map stays good because `Add` leaves the map alone.
    Node*& node = _byName[name];
    return *(node ? node : node = &Add(name));
}

void FixtureWayPoints::Connect(const std::string& from, const std::string& to, std::int64_t distance) {
    Connect(Named(from), Named(to), distance);
}

void FixtureWayPoints::Connect(Node& from, const Node& to, std::int64_t distance) {
    // Paths and nodes are kept by address. Adding at the end of a deque moves no element, which a
    // vector could not promise.
    from.Paths.push_back(&_paths.emplace_back(to, distance));
}

const INode* FixtureWayPoints::Resolve(std::int32_t wayPointId) const {
    return wayPointId >= 1 && std::cmp_less_equal(wayPointId, _nodes.size()) ? &_nodes[wayPointId - 1] : nullptr;
}

std::shared_ptr<IRoomEntity> FixtureWayPoints::FindRoom(std::string_view wayPointName) const {
    return FindRoomAtWayPoint(*_rooms, wayPointName);
}

} // namespace wardwell
