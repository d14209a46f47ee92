#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/rooms/facility_configs.h"
#include "model/parking/parking_device.h"
#include "model/rooms/cabinet_queue.h"
#include "model/rooms/room_entity.h"

namespace wardwell {

class IClock;
class INotificationCenterSender;

/// One side of the parking, as the parking sees it.
class IParkingCabinet : public IRoomEntity, public IEnterableRoom, public IHasDevices<ParkingDevice> {};

/// What the two sides of the parking have in common: numbered lots and a line. Neither saves anything.
class ParkingCabinetBase : public IParkingCabinet, public std::enable_shared_from_this<ParkingCabinetBase> {
public:
    /// What both sides need.
    struct Services {
        const IClock& Clock;
        INotificationCenterSender& Notifications;
        const ParkingDevice::IFactory& DeviceFactory;
        const ICabinetQueue::IFactory& QueueFactory;
    };

    /// Sub-rooms are not in the room container, and so have no id.
    std::int64_t InstanceId() const final { return 0; }
    const ParkingCabinetConfig& Config() const final { return _config; }
    const wardwell::ParkingConfig& ParkingConfig() const { return _parkingConfig; }
    void Encode(IEncoder&) const final {}

    std::int64_t NextTickAt() const final { return _nextTickAt; }
    void FinalizeNextTick() final;

    const std::vector<std::shared_ptr<ParkingDevice>>& Devices() const final { return _devices; }
    int DevicesCount() const final { return static_cast<int>(_devices.size()); }
    int UsedDevicesCount() const;
    void CreateAndAddDevice() final;
    /// The lot that holds the unit, or null.
    ParkingDevice* FindDeviceOf(std::int64_t unitId) const;

protected:
    ParkingCabinetBase(const ParkingCabinetConfig& config, const wardwell::ParkingConfig& parkingConfig,
                       const Services& services);

    /// When a lot that holds a unit has work to do next.
    virtual std::int64_t DueAt(const ParkingDevice& device) const = 0;

    std::int64_t Now() const;
    ICabinetQueue& Queue() const { return *_queue; }
    void TickQueue();
    ParkingDevice* FindEmptyDevice() const;
    void FinishWork(ParkingDevice& device);
    std::string CarLotOf(const ParkingDevice& device) const;
    std::string PassengerLotOf(const ParkingDevice& device) const;

    Services _services;

private:
    std::string LotOf(const ParkingDevice& device, std::string_view format, std::string_view underground) const;

    const ParkingCabinetConfig& _config;
    const wardwell::ParkingConfig& _parkingConfig;
    std::shared_ptr<ICabinetQueue> _queue;
    std::vector<std::shared_ptr<ParkingDevice>> _devices;
    std::int64_t _nextTickAt = 0;
};

/// Makes one side of a parking, as yet without lots.
template <class Cabinet>
class IParkingCabinetFactory {
public:
    virtual ~IParkingCabinetFactory() = default;

    virtual std::shared_ptr<Cabinet> Create(const ParkingCabinetConfig& config,
                                            const ParkingConfig& parkingConfig) const = 0;
};

} // namespace wardwell
