#pragma once

#include "model/parking/parking_cabinet.h"
#include "model/scripting/way_point_context.h"

namespace wardwell {

class INotificationObserver;
class IProcessor;

/// The cars' side of the parking. A car queues, drives onto a lot, lets its passenger out, and leaves when the
/// passenger is back. A lot's `StartAt` is the car's arrival and its `DoneAt` the passenger's return.
class ParkingCarCabinetEntity final : public ParkingCabinetBase, public IHasQueue {
public:
    using IFactory = IParkingCabinetFactory<ParkingCarCabinetEntity>;

    /// What letting a passenger out needs.
    struct Spawning {
        IProcessor& Processor;
        INotificationObserver& Observers;
        const WayPointContext::IFactory& ContextFactory;
    };

    ParkingCarCabinetEntity(const ParkingCabinetConfig& config, const wardwell::ParkingConfig& parkingConfig,
                            const Services& services, const Spawning& spawning)
        : ParkingCabinetBase(config, parkingConfig, services), _spawning(spawning) {}

    void Tick() override;

    bool CanEnter(const UnitEntity&) const override { return !Queue().IsFull(); }
    void Enter(const std::shared_ptr<UnitEntity>& car) override;
    ICabinetQueue& CabinetQueue() const override { return Queue(); }
    bool HasEmptyDevice() const override { return FindEmptyDevice() != nullptr; }

    /// Parks the front car and lets its passenger out at once; the car's id, or -1 when no car could be parked.
    std::int64_t ForceToStartProcessingUnit();
    /// Lets a parked car go at once. Fails while its passenger is still away.
    void ForceToFinishProcessingUnit(std::int64_t unitId);

private:
    std::int64_t DueAt(const ParkingDevice& device) const override;
    void HandleDeviceWork(ParkingDevice& device);
    bool TryPopUnitTo(ParkingDevice& device);
    void SpawnPassengerAtDeviceSlot(ParkingDevice& device);
    void ReleaseCarInDevice(ParkingDevice& device);

    Spawning _spawning;
};

/// Makes the cars' side of the game's parkings.
class ParkingCarCabinetEntityFactory final : public ParkingCarCabinetEntity::IFactory {
public:
    ParkingCarCabinetEntityFactory(const IClock& clock, INotificationCenterSender& notifications,
                                   const ParkingDevice::IFactory& deviceFactory,
                                   const ICabinetQueue::IFactory& queueFactory, IProcessor& processor,
                                   INotificationObserver& observers, const WayPointContext::IFactory& contextFactory)
        : _services{clock, notifications, deviceFactory, queueFactory},
          _spawning{processor, observers, contextFactory} {}

    std::shared_ptr<ParkingCarCabinetEntity> Create(const ParkingCabinetConfig& config,
                                                    const ParkingConfig& parkingConfig) const override;

private:
    ParkingCabinetBase::Services _services;
    ParkingCarCabinetEntity::Spawning _spawning;
};

} // namespace wardwell
