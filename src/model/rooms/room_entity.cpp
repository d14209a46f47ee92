/*
 * Finds a room's slot through its room type, and fails if the config has none.
 */
#include "model/rooms/room_entity.h"

#include "base/error.h"
#include "config/rooms/room_config.h"

namespace wardwell {

int SlotIndexOf(const IRoomConfig& config) {
    if (!config.RoomTypeIdRef()) ThrowMissing("The room type of room " + config.Key);
    return config.RoomTypeIdRef()->SlotIndex;
}

} // namespace wardwell
