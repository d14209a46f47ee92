/*
 * Keeps what both sides of the parking share: numbered lots, a waiting line and the time of the
 * next work. A derived side says through DueAt when an occupied lot needs attention, and
 * FinalizeNextTick joins those times with the line's own. A side starts without lots and gets them
 * one at a time, and the slot index given then decides the way point names.
 */
#include "model/parking/parking_cabinet.h"

#include <algorithm>

#include "base/format.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_entity.h"

namespace wardwell {

ParkingCabinetBase::ParkingCabinetBase(const ParkingCabinetConfig& config, const wardwell::ParkingConfig& parkingConfig,
                                       const Services& services)
    : _services(services),
      _config(config),
      _parkingConfig(parkingConfig),
      _queue(services.QueueFactory.Create(config.LineLength)) {}

void ParkingCabinetBase::FinalizeNextTick() {
    _nextTickAt = _queue->NextTickAt();
    // Free lots are skipped, because DueAt may read the lot's unit. With the line due at 500 and
    // occupied lots due at 300 and 700, the result is 300.
    for (const auto& device : _devices)
        if (!device->IsFree()) _nextTickAt = std::min(_nextTickAt, DueAt(*device));
}

int ParkingCabinetBase::UsedDevicesCount() const {
    return DevicesCount() - static_cast<int>(std::ranges::count_if(_devices, &ParkingDevice::IsFree));
}

void ParkingCabinetBase::CreateAndAddDevice() {
    // The count is read before the push, so the first lot gets index 0, and index and position
    // stay equal.
    _devices.push_back(_services.DeviceFactory.Create(DevicesCount()));
}

ParkingDevice* ParkingCabinetBase::FindDeviceOf(std::int64_t unitId) const {
    const auto found = std::ranges::find_if(_devices, [&](const auto& device) { return device->Holds(unitId); });
    return found == _devices.end() ? nullptr : found->get();
}

ParkingDevice* ParkingCabinetBase::FindEmptyDevice() const {
    const auto found = std::ranges::find_if(_devices, &ParkingDevice::IsFree);
    return found == _devices.end() ? nullptr : found->get();
}

std::int64_t ParkingCabinetBase::Now() const {
    return _services.Clock.NowTicks();
}

void ParkingCabinetBase::TickQueue() {
    if (Now() >= _queue->NextTickAt()) _queue->Tick();
}

void ParkingCabinetBase::FinishWork(ParkingDevice& device) {
    // The reset comes before the post, so receivers get the lot with its work already cleared.
    device.Reset();
    _services.Notifications.Post<NotificationDeviceWorkComplete>(device);
}

std::string ParkingCabinetBase::CarLotOf(const ParkingDevice& device) const {
    return LotOf(device, ParkingEntity::CarSlotWaypointNameFormat, ParkingEntity::UndergroundCarSlotWaypointName);
}

std::string ParkingCabinetBase::PassengerLotOf(const ParkingDevice& device) const {
    return LotOf(device, ParkingEntity::PassengerSlotWaypointNameFormat,
                 ParkingEntity::UndergroundPassengerSlotWaypointName);
}

std::string ParkingCabinetBase::LotOf(const ParkingDevice& device, std::string_view format,
                                      std::string_view underground) const {
    // With four lots on the ground, index 3 gives "Car_Lot_3" and index 4 the shared underground
    // name.
    const bool onTheGround = device.SlotIndex() < _parkingConfig.GroundParkingMaxCarsAmount;
    return onTheGround ? Format(format, device.SlotIndex()) : std::string(underground);
}

} // namespace wardwell
