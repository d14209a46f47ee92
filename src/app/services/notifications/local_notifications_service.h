/*
 * Declares the service that ties reminders to the app's lifecycle. Nothing happens until Start,
 * which prepares the adapter and subscribes; from then on lifecycle changes drive everything.
 */
#pragma once

#include "app/services/notifications/local_notification_factory.h"
#include "base/event.h"

namespace wardwell {

class ApplicationLifecycleService;
class EffectContainer;
class IClock;
class IConfigManager;
class ILocalNotificationsAdapter;
class RoomContainer;

/// Schedules the reminders when the app goes to the background, and clears them when it is back.
class LocalNotificationsService {
public:
    LocalNotificationsService(const IConfigManager& configManager, ILocalNotificationsAdapter& adapter,
                              ApplicationLifecycleService& lifecycle, const EffectContainer& effects,
                              const RoomContainer& rooms, const IClock& clock, const ITimeSource& time);

    void Start();
    // Ends only the subscription; reminders that are already scheduled stay.
    void Dispose() { _lifecycleChanged.Reset(); }

private:
    void OnChangeApplicationState();
    void ScheduleLocalNotifications();
    // May contain empty elements, which are skipped when scheduling.
    std::vector<LocalNotificationFactory::Reminder> GetNotifications() const;
    std::chrono::milliseconds GetX2BonusTimeLeft() const;
    // Never negative; zero for a tick that has passed.
    std::chrono::milliseconds TimeUntil(std::int64_t tick) const;
    bool IsSilentHour(LocalTime time) const;

    const IConfigManager& _configManager;
    ILocalNotificationsAdapter& _adapter;
    ApplicationLifecycleService& _lifecycle;
    const EffectContainer& _effects;
    const RoomContainer& _rooms;
    const IClock& _clock;
    LocalNotificationFactory _factory;
    // Declared last and so destroyed first, which ends the callbacks while the other members still
    // exist.
    Subscription _lifecycleChanged;
};

} // namespace wardwell
