#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "model/rooms/device.h"

namespace wardwell {

class CabinetEntity;
class IClock;

/// One place of treatment in a cabinet. `StartAt` is when its patient arrives.
class CabinetDevice final : public TimedDevice {
public:
    /// Makes free devices.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<CabinetDevice> Create(int deviceIndex, std::weak_ptr<wardwell::CabinetEntity> cabinet,
                                                      const IClock& clock) const = 0;
    };

    CabinetDevice(int deviceIndex, std::weak_ptr<wardwell::CabinetEntity> cabinet, const IClock& clock)
        : _deviceIndex(deviceIndex), _cabinet(std::move(cabinet)), _clock(clock) {}

    int DeviceIndex() const { return _deviceIndex; }
    /// Null once the cabinet is gone.
    std::shared_ptr<wardwell::CabinetEntity> CabinetEntity() const { return _cabinet.lock(); }
    void MoveTo(std::weak_ptr<wardwell::CabinetEntity> cabinet) { _cabinet = std::move(cabinet); }

    /// The player's tap: ends the treatment in a cabinet whose treatments wait for one.
    void DeviceClicked();

private:
    int _deviceIndex;
    std::weak_ptr<wardwell::CabinetEntity> _cabinet;
    const IClock& _clock;
    std::size_t _curUnitSoundIndex = 0;
};

/// Makes the devices of all cabinets.
class CabinetDeviceFactory final : public CabinetDevice::IFactory {
public:
    std::shared_ptr<CabinetDevice> Create(int deviceIndex, std::weak_ptr<CabinetEntity> cabinet,
                                          const IClock& clock) const override;
};

} // namespace wardwell
