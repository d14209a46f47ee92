#pragma once

#include <memory>
#include <utility>

#include "model/rooms/device.h"

namespace wardwell {

/// One lot of the parking, on the cars' side or on the passengers'. The two lots of one index belong together.
class ParkingDevice final : public TimedDevice {
public:
    static constexpr std::int64_t NoLinkedUnit = -1;

    /// Makes empty lots.
    class IFactory {
    public:
        virtual ~IFactory() = default;

        virtual std::shared_ptr<ParkingDevice> Create(int slotIndex) const = 0;
    };

    explicit ParkingDevice(int slotIndex) : _slotIndex(slotIndex) {}

    int SlotIndex() const { return _slotIndex; }

    /// The passenger who got out of the car on this lot.
    std::int64_t LinkedUnitId() const { return _linkedUnitId; }
    void SetLinkedUnitId(std::int64_t unitId) { _linkedUnitId = unitId; }
    bool IsUnitLinked() const { return _linkedUnitId != NoLinkedUnit; }

    using TimedDevice::Reset;
    void Reset(std::shared_ptr<wardwell::UnitEntity> unit, std::int64_t startAt, std::int64_t doneAt) override {
        TimedDevice::Reset(std::move(unit), startAt, doneAt);
        _linkedUnitId = NoLinkedUnit;
    }

private:
    int _slotIndex;
    std::int64_t _linkedUnitId = NoLinkedUnit;
};

/// Makes the lots of the game.
class ParkingDeviceFactory final : public ParkingDevice::IFactory {
public:
    std::shared_ptr<ParkingDevice> Create(int slotIndex) const override {
        return std::make_shared<ParkingDevice>(slotIndex);
    }
};

} // namespace wardwell
