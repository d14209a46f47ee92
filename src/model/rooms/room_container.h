#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/clock/tick_loss_counter.h"
#include "model/rooms/room_entity.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

class CabinetEntity;
class IClock;
class IConfigManager;
class INotificationCenterSender;
class IProcessor;
class IRoomContainerDecoder;
class IRoomFactory;

/// The rooms of the hospital, at most one in each slot of the building. They keep the order in which they were added,
/// except that a new room takes the place of the last one removed. Every lookup gives the first match, or null.
class RoomContainer final : public IEncodable, public ITickable, public UniformSkillSource, public NotificationSender {
public:
    RoomContainer(INotificationCenterSender& notifications, IProcessor& processor, const IConfigManager& configManager,
                  const IClock& clock, const IRoomFactory& roomFactory)
        : _notifications(notifications),
          _processor(processor),
          _configManager(configManager),
          _clock(clock),
          _roomFactory(roomFactory) {}

    /// A snapshot, which is safe to walk while scripts add and remove rooms.
    std::vector<RoomPtr> Rooms() const;
    template <class Room>
    std::vector<std::shared_ptr<Room>> RoomsOf() const {
        std::vector<std::shared_ptr<Room>> rooms;
        for (const auto& place : _places)
            if (auto room = std::dynamic_pointer_cast<Room>(place)) rooms.push_back(std::move(room));
        return rooms;
    }
    template <class Room>
    std::shared_ptr<Room> FindFirst() const {
        for (const auto& place : _places)
            if (auto room = std::dynamic_pointer_cast<Room>(place)) return room;
        return nullptr;
    }

    RoomPtr Find(std::int64_t instanceId) const;
    RoomPtr FindRoomInSlot(int slotIndex) const;
    RoomPtr TryFindRoomByRoomType(std::string_view roomTypeId) const;
    std::shared_ptr<CabinetEntity> TryFindCabinetByCabinetType(std::string_view cabinetTypeId) const;
    std::vector<std::shared_ptr<CabinetEntity>> FindAllCabinetsByType(std::string_view cabinetTypeId) const;
    bool ContainsCabinet(std::string_view cabinetTypeId) const;
    /// Takes a cabinet type's id, and fails for the key of a cabinet.
    bool IsCabinetUnlocked(std::string_view cabinetId) const;

    std::int64_t GenerateNextInstanceId() { return ++_autoincrement; }
    /// Clears the room's slot, adds the room and runs its born bonuses.
    void AddRoom(RoomPtr room);
    void RemoveRoomsInSlot(int slotIndex);
    void RemoveRoom(const RoomTypeConfig* typeConfig);
    void RemoveAllRooms();
    /// Empties every cabinet of its patients. The ambulance bay goes with its own.
    void ResetAllQueues();
    void CompleteFrame();

    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick();
    void ResetLoss() { _lossTicks.Reset(); }

    BigInteger GetRawSumSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawMultiplierSkillGlobal(std::string_view skillId) const override;

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IRoomContainerDecoder& decoder);

private:
    void Insert(RoomPtr room);
    void Remove(const RoomPtr& room);

    INotificationCenterSender& _notifications;
    IProcessor& _processor;
    const IConfigManager& _configManager;
    const IClock& _clock;
    const IRoomFactory& _roomFactory;

    /// Null where a room was removed.
    std::vector<RoomPtr> _places;
    /// The positions of those gaps, the latest last.
    std::vector<std::size_t> _vacated;
    std::int64_t _autoincrement = 0;
    std::int64_t _nextTickAt = 0;
    TickLossCounter _lossTicks;
};

} // namespace wardwell
