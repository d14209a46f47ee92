#pragma once

#include <cstdint>
#include <memory>

#include "model/notifications/notification_sender.h"

namespace wardwell {

class UnitEntity;

/// A place whose running work can be moved in time.
class IDevice {
public:
    virtual ~IDevice() = default;
    /// Starts the work later without moving its end.
    virtual void SaveSkipWorkDuration(std::int64_t duration) = 0;
    /// Ends the work earlier.
    virtual void SaveReduceWorkDuration(std::int64_t duration) = 0;
    /// Moves both the start and the end.
    virtual void SaveDelayWork(std::int64_t duration) = 0;
};

/// A place that holds one unit from `StartAt` until `DoneAt`. Both times are 0 while it is free, and a time that is
/// `NeverTick` stays so through every shift.
class TimedDevice : public IDevice, public NotificationSender {
public:
    const std::shared_ptr<wardwell::UnitEntity>& UnitEntity() const { return _unit; }
    bool IsFree() const { return !_unit; }
    bool Holds(std::int64_t unitId) const;
    std::int64_t StartAt() const { return _startAt; }
    std::int64_t DoneAt() const { return _doneAt; }
    void SetStartAt(std::int64_t startAt) { _startAt = startAt; }
    void SetDoneAt(std::int64_t doneAt) { _doneAt = doneAt; }

    /// Frees the device.
    void Reset() { Reset(nullptr, 0, 0); }
    virtual void Reset(std::shared_ptr<wardwell::UnitEntity> unit, std::int64_t startAt, std::int64_t doneAt);

    void SaveSkipWorkDuration(std::int64_t duration) final;
    void SaveReduceWorkDuration(std::int64_t duration) final;
    void SaveDelayWork(std::int64_t duration) final;

private:
    std::shared_ptr<wardwell::UnitEntity> _unit;
    std::int64_t _startAt = 0;
    std::int64_t _doneAt = 0;
};

} // namespace wardwell
