/*
 * Takes cars from the line to a free lot, runs the script that brings out the passenger on
 * arrival, and releases the car once its passenger is back. A lot's two times act as its state:
 * the arrival is pending, then both are NeverTick while the passenger is away, then DoneAt is set
 * from the passengers' side. Tick works through the lots that are free or due, and the two Force
 * methods take the same steps without waiting.
 */
#include "model/parking/parking_car_cabinet_entity.h"

#include <algorithm>

#include "base/error.h"
#include "config/units/unit_configs.h"
#include "model/notifications/notification_observers.h"
#include "model/notifications/notifications.h"
#include "model/scripting/processor.h"
#include "model/units/unit_entity.h"

namespace wardwell {

void ParkingCarCabinetEntity::Tick() {
    // A free lot holds no unit for DueAt to look at, so IsFree is tested first.
    for (const auto& device : Devices())
        if (device->IsFree() || Now() >= DueAt(*device)) HandleDeviceWork(*device);
    TickQueue();
    _services.Notifications.Post<NotificationChanged>(*this);
}

void ParkingCarCabinetEntity::Enter(const UnitPtr& car) {
    Required(car, "The car that enters the parking").EnterRoom(weak_from_this());
    Queue().Push(car);
}

std::int64_t ParkingCarCabinetEntity::DueAt(const ParkingDevice& device) const {
    // No passenger comes back for a car that a script took away, so its lot is cleared at once.
    return device.UnitEntity()->IsSuspended() ? Now() : std::min(device.StartAt(), device.DoneAt());
}

// Expects a free or a due lot: an occupied one that is neither suspended nor at its arrival time
// is taken as finished. A cleared lot takes the next car in the same call, while one that lets a
// passenger out stays occupied.
void ParkingCarCabinetEntity::HandleDeviceWork(ParkingDevice& device) {
    if (!device.IsFree()) {
        if (device.UnitEntity()->IsSuspended())
            device.Reset();
        else if (Now() >= device.StartAt())
            return SpawnPassengerAtDeviceSlot(device);
        else
            ReleaseCarInDevice(device);
    }
    TryPopUnitTo(device);
}

bool ParkingCarCabinetEntity::TryPopUnitTo(ParkingDevice& device) {
    const auto car = Queue().TryPop();
    if (!car) return false;
    car->GoTo(CarLotOf(device));
    // GoTo comes first, because the arrival time is read from the movement it starts.
    device.Reset(car, car->Movement().FinishAt, NeverTick);
    return true;
}

void ParkingCarCabinetEntity::SpawnPassengerAtDeviceSlot(ParkingDevice& device) {
    auto context = _spawning.ContextFactory.Create(PassengerLotOf(device));
    // Must exist before the script runs, since the id of the unit born there is read from it
    // afterwards.
    NotificationObserverBornUnit born(_spawning.Observers);
    _spawning.Processor.TryExecuteWith(device.UnitEntity()->UnitType().SpawnOnParkingBonusIdRef(),
                                       WayPointContext::ContextName, context);
    device.SetLinkedUnitId(born.UnitId());
    // Otherwise the arrival would still be due, and the next tick would let out another passenger.
    device.SetStartAt(NeverTick);
}

void ParkingCarCabinetEntity::ReleaseCarInDevice(ParkingDevice& device) {
    const auto car = device.UnitEntity();
    car->LeaveRoom();
    car->SetGlobalPoint(CarLotOf(device));
    FinishWork(device);
}

std::int64_t ParkingCarCabinetEntity::ForceToStartProcessingUnit() {
    ParkingDevice* device = FindEmptyDevice();
    if (!device || !TryPopUnitTo(*device)) return -1;

    const auto car = device->UnitEntity();
    car->CompleteMovement();
    device->SetStartAt(0);
    // A suspended car gets no passenger. Its lot is cleared on the next tick, and its id is still
    // returned.
    if (!car->IsSuspended()) SpawnPassengerAtDeviceSlot(*device);
    return car->Id();
}

void ParkingCarCabinetEntity::ForceToFinishProcessingUnit(std::int64_t unitId) {
    ParkingDevice* device = FindDeviceOf(unitId);
    if (!device) return;
    if (device->DoneAt() == NeverTick)
        throw Error("Can't force to finish car cabinet work, because device still busy!");
    ReleaseCarInDevice(*device);
    TryPopUnitTo(*device);
}

std::shared_ptr<ParkingCarCabinetEntity> ParkingCarCabinetEntityFactory::Create(
    const ParkingCabinetConfig& config, const ParkingConfig& parkingConfig) const {
    return std::make_shared<ParkingCarCabinetEntity>(config, parkingConfig, _services, _spawning);
}

} // namespace wardwell
