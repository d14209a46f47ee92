#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "model/clock/tick_loss_counter.h"
#include "model/clock/tickable.h"
#include "model/notifications/notification_sender.h"

namespace wardwell {

class IClock;
class INotificationCenterSender;
class UnitEntity;

/// The live units. They are not saved: a loaded hospital fills up again through spawning.
class UnitContainer final : public ITickable, public NotificationSender {
public:
    UnitContainer(INotificationCenterSender& notifications, const IClock& clock)
        : _notifications(notifications), _clock(clock) {}

    /// By id, which is also the order of birth.
    const std::map<std::int64_t, std::shared_ptr<UnitEntity>>& Entities() const { return _entities; }
    /// Null for a unit that has left or never was.
    std::shared_ptr<UnitEntity> Find(std::int64_t id) const;
    std::shared_ptr<UnitEntity> GetById(std::int64_t id) const;

    std::int64_t GenerateNextInstanceId() { return ++_autoincrement; }
    void AddEntity(std::shared_ptr<UnitEntity> unit);
    /// Removes every unit at once.
    void SuspendAllEntities();

    /// Lets the units that are due act, then drops the suspended ones without a notification.
    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick();
    void ResetLoss() { _lossTicks.Reset(); }

private:
    INotificationCenterSender& _notifications;
    const IClock& _clock;
    std::map<std::int64_t, std::shared_ptr<UnitEntity>> _entities;
    std::int64_t _autoincrement = 0;
    std::int64_t _nextTickAt = NeverTick;
    TickLossCounter _lossTicks;
};

} // namespace wardwell
