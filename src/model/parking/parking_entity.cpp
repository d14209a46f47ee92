/*
 * Ties the two sides of a parking into one room, and builds it. The factory methods all end in
 * CreateWithLots, which sets the lot count and then hands both sides to Setup, while later growth
 * goes through CreateAndAddDevice. Both ways lead to SyncDeviceCount, which brings each side up to
 * the count. Tick runs the sides and then works out the earliest time at which either has work.
 */
#include "model/parking/parking_entity.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "base/numeric.h"
#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_passenger_cabinet_entity.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

void ParkingEntity::Setup(std::shared_ptr<wardwell::ParkingCarCabinetEntity> cars,
                          std::shared_ptr<wardwell::ParkingPassengerCabinetEntity> passengers) {
    _cars = std::move(cars);
    _passengers = std::move(passengers);
    _passengers->SetLinkedCarCabinet(_cars);
    // The order matters: the cars tick first, and their lots come first in the joint list. It must
    // be filled before SyncDeviceCount, which walks it.
    _subRooms = {_cars, _passengers};
    SyncDeviceCount();
}

// Only the config key and the lot count are saved, so a loaded parking starts with empty lots.
void ParkingEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("ParkingConfig", _config.Key);
    encoder.EncodeInRange("DeviceCount", _devicesCount, SaveLimits::DeviceCount);
}

std::vector<RoomPtr> ParkingEntity::SubRooms() const {
    return {_subRooms.begin(), _subRooms.end()};
}

void ParkingEntity::Tick() {
    // A passenger who gets in during this loop sets its car's DoneAt after the cars have ticked,
    // so the car leaves on a later tick.
    for (const auto& side : _subRooms) side->Tick();
    FinalizeNextTick();
}

void ParkingEntity::FinalizeNextTick() {
    _nextTickAt = NeverTick;
    for (const auto& side : _subRooms) {
        side->FinalizeNextTick();
        _nextTickAt = std::min(_nextTickAt, side->NextTickAt());
    }
}

int ParkingEntity::GetDeviceCountForLevel(int level) {
    return CheckedMultiply(level, DevicesPerLevel);
}

int ParkingEntity::GetCurrentUsedCarDevicesCount() const {
    return _cars ? _cars->UsedDevicesCount() : 0;
}

void ParkingEntity::CreateAndAddDevice() {
    _devicesCount += DevicesPerLevel;
    SyncDeviceCount();
}

// Adds lots but never removes any, and leaves existing ones with their units. With a count of 6,
// the joint list has the cars' lots at 0 to 5 and the passengers' at 6 to 11.
void ParkingEntity::SyncDeviceCount() {
    _devices.clear();
    for (const auto& side : _subRooms) {
        while (side->DevicesCount() < _devicesCount) side->CreateAndAddDevice();
        _devices.insert(_devices.end(), side->Devices().begin(), side->Devices().end());
    }
    _notifications.Post<NotificationChanged>(*this);
}

std::shared_ptr<ParkingEntity> ParkingEntityFactory::Create(std::int64_t instanceId,
                                                            const ParkingConfig& config) const {
    return CreateWithLots(instanceId, config, ParkingEntity::DevicesPerLevel);
}

std::shared_ptr<ParkingEntity> ParkingEntityFactory::Create(std::int64_t instanceId, const ParkingConfig& config,
                                                            int level) const {
    // With five configured levels, 0 to 4 pass: level 4 gives 24 lots and level 0 gives none.
    if (level < 0 || std::cmp_greater_equal(level, config.Levels.size()))
        throw ArgumentOutOfRangeError(Format("Parking {0} cannot be created at level {1}", config.Key, level));
    return CreateWithLots(instanceId, config, ParkingEntity::GetDeviceCountForLevel(level));
}

std::shared_ptr<ParkingEntity> ParkingEntityFactory::CreateFromDecoder(std::int64_t instanceId,
                                                                       const IParkingEntityDecoder& decoder) const {
    return CreateWithLots(instanceId, SavedRow(_configManager.ParkingTable(), decoder.ConfigId()),
                          decoder.DeviceCount());
}

std::shared_ptr<ParkingEntity> ParkingEntityFactory::CreateWithLots(std::int64_t instanceId,
                                                                    const ParkingConfig& config, int lots) const {
    const auto& sides = _configManager.ParkingCabinetTable();
    auto parking = std::make_shared<ParkingEntity>(instanceId, config, _notifications);
    // Must precede Setup, or a parking meant to have 18 lots would leave its sides at the default
    // six.
    parking->SetDeviceCount(lots);
    parking->Setup(_carCabinetFactory.Create(sides.At(config.CarParkingCabinetId), config),
                   _passengerCabinetFactory.Create(sides.At(config.PassengerParkingCabinetId), config));
    return parking;
}

} // namespace wardwell
