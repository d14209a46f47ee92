#pragma once

#include <cstdint>

#include "model/rooms/room_entity.h"

namespace wardwell {

class IRoomEntityDecoder;

/// Makes a room of the kind that a config or a saved room calls for.
class IRoomFactory {
public:
    virtual ~IRoomFactory() = default;
    virtual RoomPtr CreateFromDecoder(std::int64_t instanceId, const IRoomEntityDecoder& decoder) const = 0;
    /// Only cabinets and construction frames; the other kinds have commands and factories of their own.
    virtual RoomPtr Create(std::int64_t instanceId, const IRoomConfig& config) const = 0;
};

} // namespace wardwell
