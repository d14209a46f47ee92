/*
 * Walks a returning passenger to the lot of its car, and ends the passenger as a unit on arrival.
 * The car is found through the unit id that the cars' side stored when the passenger got out, and
 * the lot of the same index is used on this side. On arrival the time is handed to the car's lot,
 * which lets the cars' side release the car.
 */
#include "model/parking/parking_passenger_cabinet_entity.h"

#include "base/error.h"
#include "base/format.h"
#include "model/behaviours/cabinet_behaviour.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/units/unit_entity.h"

namespace wardwell {

void ParkingPassengerCabinetEntity::Tick() {
    for (const auto& device : Devices())
        if (!device->IsFree() && Now() >= device->DoneAt()) HandleDeviceFinishedWork(*device);
    TickQueue();
}

bool ParkingPassengerCabinetEntity::CanEnter(const UnitEntity&) const {
    return Cars().UsedDevicesCount() > 0 && FindEmptyDevice();
}

void ParkingPassengerCabinetEntity::Enter(const UnitPtr& passenger) {
    if (!passenger) throw NullReferenceError("null UnitEntity tries to enter ParkingPassengerCabinetEntity!");
    // Looked up before the passenger is touched, so a unit without a parked car throws and stays
    // as it was.
    ParkingDevice& device = GetPassengerDevice(passenger->Id());

    passenger->SetBehaviour(std::make_shared<CabinetBehaviour>(weak_from_this(), nullptr));
    passenger->GoTo(PassengerLotOf(device));
    // The times of the walk become the lot's, so its DoneAt is the arrival at the car.
    device.Reset(passenger, passenger->Movement().StartAt, passenger->Movement().FinishAt);
    _services.Notifications.Post<NotificationParkingDeviceLocked>(device, device.SlotIndex());
}

int ParkingPassengerCabinetEntity::GetLinkedCarDeviceIndex(std::int64_t unitId) const {
    // The IsUnitLinked test keeps an id of -1 from matching a lot that has no passenger.
    for (const auto& carLot : Cars().Devices())
        if (carLot->IsUnitLinked() && carLot->LinkedUnitId() == unitId) return carLot->SlotIndex();
    return -1;
}

ParkingDevice& ParkingPassengerCabinetEntity::GetPassengerDevice(std::int64_t unitId) const {
    const int index = GetLinkedCarDeviceIndex(unitId);
    if (index < 0 || index >= DevicesCount())
        throw ArgumentOutOfRangeError(Format("Unit {0} is not the passenger of a parked car", unitId));
    // Both sides number their lots alike, so the passenger of the car on lot 3 gets lot 3 here.
    return *Devices()[index];
}

void ParkingPassengerCabinetEntity::ForceToFinishProcessingUnit(std::int64_t unitId) {
    ParkingDevice* device = FindDeviceOf(unitId);
    if (!device) return;
    UnitEntity& passenger = *device->UnitEntity();
    passenger.CompleteMovement();
    device->SaveDelayWork(-passenger.Movement().FinishAt);
    HandleDeviceFinishedWork(*device);
}

void ParkingPassengerCabinetEntity::HandleDeviceFinishedWork(ParkingDevice& device) {
    UnitEntity& passenger = *device.UnitEntity();
    passenger.Suspend();
    // The link is gone when a script took the car away meanwhile, and the lot may hold someone else's by now.
    if (const int index = GetLinkedCarDeviceIndex(passenger.Id()); index >= 0) {
        // Must be copied before FinishWork resets this lot. With 700 here, the car's lot, until
        // now at NeverTick, becomes due at 700.
        Cars().Devices()[index]->SetDoneAt(device.DoneAt());
        // Refreshed here as well, because a forced finish does not pass through the parking's own
        // Tick.
        Cars().FinalizeNextTick();
    }
    FinishWork(device);
}

ParkingCarCabinetEntity& ParkingPassengerCabinetEntity::Cars() const {
    return Required(_cars, "The car cabinet of a parking");
}

std::shared_ptr<ParkingPassengerCabinetEntity> ParkingPassengerCabinetEntityFactory::Create(
    const ParkingCabinetConfig& config, const ParkingConfig& parkingConfig) const {
    return std::make_shared<ParkingPassengerCabinetEntity>(config, parkingConfig, _services);
}

} // namespace wardwell
