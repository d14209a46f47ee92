/*
 * Presents a cars' side and a passengers' side as one room, and declares the factory that puts
 * them together. The lot count is the state from which the rest follows: the level is worked out
 * from it, both sides are filled up to it, and the joint list of lots is rebuilt from the sides.
 * The sides arrive only with `Setup`; before that there are no lots to list and nothing to tick.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/rooms/facility_configs.h"
#include "model/parking/parking_device.h"
#include "model/rooms/room_entity.h"

namespace wardwell {

class IConfigManager;
class INotificationCenterSender;
class IParkingCabinet;
class IParkingEntityDecoder;
class ParkingCarCabinetEntity;
class ParkingPassengerCabinetEntity;
template <class Cabinet>
class IParkingCabinetFactory;

/// The room through which patients come by car. It grows by levels, and keeps its two sides at the same number of lots.
class ParkingEntity final : public IRoomEntity, public IHasSubRooms, public IHasDevices<ParkingDevice> {
public:
    // Changing this shifts the level of saved parkings, since the save holds only the lot count:
    // 12 lots are level 2 at six per level, but would be level 1 at eight.
    static constexpr int DevicesPerLevel = 6;
    /// Filled with the index of a lot on the ground. All lots underground share one way point.
    static constexpr std::string_view CarSlotWaypointNameFormat = "Car_Lot_{0}";
    // Has no placeholder, as it is used as it stands for every index past the ground lots.
    static constexpr std::string_view UndergroundCarSlotWaypointName = "Car_Lot_Underground";
    static constexpr std::string_view PassengerSlotWaypointNameFormat = "Passenger_Lot_{0}";
    static constexpr std::string_view UndergroundPassengerSlotWaypointName = "Passenger_Lot_Underground";

    /// Makes new and loaded parkings, complete with both sides.
    class IFactory {
    public:
        virtual ~IFactory() = default;

        // Starts with one level, so with six lots on each side.
        virtual std::shared_ptr<ParkingEntity> Create(std::int64_t instanceId, const ParkingConfig& config) const = 0;
        // Takes levels from 0 up to one below the number of configured levels, and throws for
        // others.
        virtual std::shared_ptr<ParkingEntity> Create(std::int64_t instanceId, const ParkingConfig& config,
                                                      int level) const = 0;
        virtual std::shared_ptr<ParkingEntity> CreateFromDecoder(std::int64_t instanceId,
                                                                 const IParkingEntityDecoder& decoder) const = 0;
    };

    ParkingEntity(std::int64_t instanceId, const ParkingConfig& config, INotificationCenterSender& notifications)
        : _instanceId(instanceId), _config(config), _notifications(notifications) {}

    // Neither pointer may be null, as both sides are called here. The passengers' side is also
    // given the cars' side, so that it can find a passenger's car.
    void Setup(std::shared_ptr<wardwell::ParkingCarCabinetEntity> cars,
               std::shared_ptr<wardwell::ParkingPassengerCabinetEntity> passengers);

    std::int64_t InstanceId() const override { return _instanceId; }
    const ParkingConfig& Config() const override { return _config; }
    void Encode(IEncoder& encoder) const override;

    /// The cars' side, then the passengers'.
    std::vector<RoomPtr> SubRooms() const override;
    // The method hides the class of the same name in this scope, hence the qualified type. The
    // pointer is null before `Setup`.
    const std::shared_ptr<wardwell::ParkingCarCabinetEntity>& ParkingCarCabinetEntity() const { return _cars; }
    const std::shared_ptr<wardwell::ParkingPassengerCabinetEntity>& ParkingPassengerCabinetEntity() const {
        return _passengers;
    }

    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick() override;

    // Rounds down: 18 lots are level 3, and so would 20 be.
    int Level() const { return _devicesCount / DevicesPerLevel; }
    static int GetDeviceCountForLevel(int level);

    /// The lots of both sides, so twice as many as `DevicesCount`.
    const std::vector<std::shared_ptr<ParkingDevice>>& Devices() const override { return _devices; }
    int DevicesCount() const override { return _devicesCount; }
    /// For use before `Setup`, which gives the sides their lots.
    void SetDeviceCount(int count) { _devicesCount = count; }
    int GetCurrentUsedCarDevicesCount() const;
    // Looks at the car lots alone: with six lots and five cars it is true, wherever the passengers
    // are.
    bool HasEmptyDevice() const override { return GetCurrentUsedCarDevicesCount() < _devicesCount; }
    /// Adds a whole level.
    void CreateAndAddDevice() override;

private:
    // Needed after a change of `_devicesCount` once the sides are set, or their lots would lag
    // behind the count.
    void SyncDeviceCount();

    std::int64_t _instanceId;
    const ParkingConfig& _config;
    INotificationCenterSender& _notifications;
    int _devicesCount = DevicesPerLevel;
    std::shared_ptr<wardwell::ParkingCarCabinetEntity> _cars;
    std::shared_ptr<wardwell::ParkingPassengerCabinetEntity> _passengers;
    // The same two objects as above under their common interface, for the loops that treat them
    // alike.
    std::vector<std::shared_ptr<IParkingCabinet>> _subRooms;
    // Shares its lots with the sides, so a change to a lot shows here at once. Only the list needs
    // rebuilding when lots are added.
    std::vector<std::shared_ptr<ParkingDevice>> _devices;
    std::int64_t _nextTickAt = 0;
};

/// Makes the parkings of the game.
class ParkingEntityFactory final : public ParkingEntity::IFactory {
public:
    ParkingEntityFactory(const IConfigManager& configManager,
                         const IParkingCabinetFactory<ParkingCarCabinetEntity>& carCabinetFactory,
                         const IParkingCabinetFactory<ParkingPassengerCabinetEntity>& passengerCabinetFactory,
                         INotificationCenterSender& notifications)
        : _configManager(configManager),
          _carCabinetFactory(carCabinetFactory),
          _passengerCabinetFactory(passengerCabinetFactory),
          _notifications(notifications) {}

    std::shared_ptr<ParkingEntity> Create(std::int64_t instanceId, const ParkingConfig& config) const override;
    std::shared_ptr<ParkingEntity> Create(std::int64_t instanceId, const ParkingConfig& config,
                                          int level) const override;
    std::shared_ptr<ParkingEntity> CreateFromDecoder(std::int64_t instanceId,
                                                     const IParkingEntityDecoder& decoder) const override;

private:
    std::shared_ptr<ParkingEntity> CreateWithLots(std::int64_t instanceId, const ParkingConfig& config, int lots) const;

    // The factory keeps references, so all four objects must outlive it.
    const IConfigManager& _configManager;
    const IParkingCabinetFactory<ParkingCarCabinetEntity>& _carCabinetFactory;
    const IParkingCabinetFactory<ParkingPassengerCabinetEntity>& _passengerCabinetFactory;
    INotificationCenterSender& _notifications;
};

} // namespace wardwell
