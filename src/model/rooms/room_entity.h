#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/clock/tickable.h"
#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"

namespace wardwell {

class ICabinetQueue;
class UnitEntity;
struct IRoomConfig;

/// Anything that stands in a slot of the building, or is part of something that does.
class IRoomEntity : public IEncodable, public ITickable, public NotificationSender {
public:
    virtual std::int64_t InstanceId() const = 0;
    virtual const IRoomConfig& Config() const = 0;
    virtual void FinalizeNextTick() = 0;
};

using RoomPtr = std::shared_ptr<IRoomEntity>;

/// The building slot that a room of this config stands in.
int SlotIndexOf(const IRoomConfig& config);

/// A room that units walk into.
class IEnterableRoom {
public:
    virtual ~IEnterableRoom() = default;
    virtual bool CanEnter(const UnitEntity& unit) const = 0;
    /// The caller asks `CanEnter` first.
    virtual void Enter(const std::shared_ptr<UnitEntity>& unit) = 0;
};

/// A room with a waiting line.
class IHasQueue {
public:
    virtual ~IHasQueue() = default;
    virtual ICabinetQueue& CabinetQueue() const = 0;
};

/// A room with places that serve one unit each.
class IHasDevice {
public:
    virtual ~IHasDevice() = default;
    virtual int DevicesCount() const = 0;
    virtual bool HasEmptyDevice() const = 0;
    virtual void CreateAndAddDevice() = 0;
};

/// A room that also lists its devices, in index order.
template <class Device>
class IHasDevices : public IHasDevice {
public:
    virtual const std::vector<std::shared_ptr<Device>>& Devices() const = 0;
};

/// A room made of rooms that are not in the room container themselves.
class IHasSubRooms {
public:
    virtual ~IHasSubRooms() = default;
    virtual std::vector<RoomPtr> SubRooms() const = 0;
};

} // namespace wardwell
