/*
 * Finds a path by the name of its destination, and a room by the slot number in a way point's
 * name.
 */
#include "model/units/way_point_resolver.h"

#include <optional>
#include <utility>

#include "base/numeric.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_entity.h"

namespace wardwell {
namespace {

/// The slot that a way point stands for. Only the plain spelling counts: "Slot_07" is no slot.
std::optional<int> SlotOfWayPoint(std::string_view name) {
    constexpr std::string_view prefix = "Slot_";
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const auto slot = TryParseInt64(name);
    // Writing the number back exposes other spellings: "07" parses as 7, which reads "7". The
    // range check must precede the cast, or 4294967299 would turn into slot 3.
    if (!slot || !std::in_range<int>(*slot) || std::to_string(*slot) != name) return std::nullopt;
    return static_cast<int>(*slot);
}

} // namespace

const ITransition* INode::FindTransitionTo(std::string_view wayPointName) const {
    for (const ITransition* transition : Transitions())
        if (transition->Destination().WayPointName() == wayPointName) return transition;
    return nullptr;
}

std::shared_ptr<IRoomEntity> FindRoomAtWayPoint(const RoomContainer& rooms, std::string_view wayPointName) {
    const auto slot = SlotOfWayPoint(wayPointName);
    if (!slot) return nullptr;
    if (auto room = rooms.FindRoomInSlot(*slot)) return room;
    // Sub-rooms are searched only when no room fills the slot, so a room wins over a sub-room with
    // the same index.
    for (const auto& parent : rooms.RoomsOf<IHasSubRooms>())
        for (const auto& subRoom : parent->SubRooms())
            if (SlotIndexOf(subRoom->Config()) == *slot) return subRoom;
    return nullptr;
}

} // namespace wardwell
