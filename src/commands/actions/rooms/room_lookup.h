#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/error.h"
#include "base/format.h"
#include "model/rooms/room_container.h"

namespace wardwell {

/// How an action and the room it works on are called in its errors.
struct RoomLookupNames {
    std::string_view Command;
    std::string_view WhenMissing = "Cabinet";
    std::string_view WhenInvalid = "cabinet";
};

/// The room that an action names, telling an unknown id from a room of another kind.
template <class Room>
std::shared_ptr<Room> LookUpRoom(const RoomContainer& rooms, std::int64_t instanceId, const RoomLookupNames& names) {
    const auto found = rooms.Find(instanceId);
    if (!found)
        throw ArgumentError(Format("{0}: {1} id  {2} is not found", names.Command, names.WhenMissing, instanceId));
    auto room = std::dynamic_pointer_cast<Room>(found);
    if (!room)
        throw ArgumentError(Format("{0}: Room is not valid, {1} id {2}", names.Command, names.WhenInvalid, instanceId));
    return room;
}

} // namespace wardwell
