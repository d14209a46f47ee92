#pragma once

#include <memory>
#include <utility>

#include "base/error.h"
#include "model/behaviours/behaviour.h"

namespace wardwell {

class IRoomEntity;

/// Stands in for a unit's behaviour while a room holds the unit. It is never due.
class CabinetBehaviour final : public IBehaviour {
public:
    CabinetBehaviour(std::weak_ptr<IRoomEntity> room, std::shared_ptr<IBehaviour> postBehaviour)
        : _room(std::move(room)), _postBehaviour(std::move(postBehaviour)) {}

    /// Null once the room is gone.
    std::shared_ptr<IRoomEntity> RoomEntity() const { return _room.lock(); }
    void SetRoomEntity(std::weak_ptr<IRoomEntity> room) { _room = std::move(room); }
    /// What the unit goes on with when the room lets it go; null for a unit that ends in the room.
    const std::shared_ptr<IBehaviour>& PostBehaviour() const { return _postBehaviour; }

    void Tick() override { throw NotImplementedError("A unit inside a room is driven by the room"); }
    std::int64_t NextTickAt() const override { return NeverTick; }

private:
    std::weak_ptr<IRoomEntity> _room;
    std::shared_ptr<IBehaviour> _postBehaviour;
};

} // namespace wardwell
