#pragma once

#include "model/parking/parking_cabinet.h"

namespace wardwell {

class ParkingCarCabinetEntity;

/// The passengers' side of the parking. A passenger never queues: it walks straight to its car's lot and gets in at
/// the lot's `DoneAt`, which is the end of it as a unit.
class ParkingPassengerCabinetEntity final : public ParkingCabinetBase {
public:
    using IFactory = IParkingCabinetFactory<ParkingPassengerCabinetEntity>;

    ParkingPassengerCabinetEntity(const ParkingCabinetConfig& config, const wardwell::ParkingConfig& parkingConfig,
                                  const Services& services)
        : ParkingCabinetBase(config, parkingConfig, services) {}

    void SetLinkedCarCabinet(std::shared_ptr<ParkingCarCabinetEntity> cars) { _cars = std::move(cars); }

    void Tick() override;

    /// Whether any car is parked; it need not be the unit's own.
    bool CanEnter(const UnitEntity& unit) const override;
    /// Fails for a unit that is no parked car's passenger.
    void Enter(const std::shared_ptr<UnitEntity>& passenger) override;
    bool HasEmptyDevice() const override { return true; }

    /// The lot of the car that the unit came in; -1 when there is none.
    int GetLinkedCarDeviceIndex(std::int64_t unitId) const;
    ParkingDevice& GetPassengerDevice(std::int64_t unitId) const;

    /// Lets a passenger who is on the way to the car get in at once.
    void ForceToFinishProcessingUnit(std::int64_t unitId);

private:
    std::int64_t DueAt(const ParkingDevice& device) const override { return device.DoneAt(); }
    void HandleDeviceFinishedWork(ParkingDevice& device);
    ParkingCarCabinetEntity& Cars() const;

    std::shared_ptr<ParkingCarCabinetEntity> _cars;
};

/// Makes the passengers' side of the game's parkings.
class ParkingPassengerCabinetEntityFactory final : public ParkingPassengerCabinetEntity::IFactory {
public:
    ParkingPassengerCabinetEntityFactory(const IClock& clock, INotificationCenterSender& notifications,
                                         const ParkingDevice::IFactory& deviceFactory,
                                         const ICabinetQueue::IFactory& queueFactory)
        : _services{clock, notifications, deviceFactory, queueFactory} {}

    std::shared_ptr<ParkingPassengerCabinetEntity> Create(const ParkingCabinetConfig& config,
                                                          const ParkingConfig& parkingConfig) const override;

private:
    ParkingCabinetBase::Services _services;
};

} // namespace wardwell
