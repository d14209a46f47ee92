/*
 * Declares the boundary between the app's reminders and the platform that shows them, with one
 * implementation that forwards to a system service and one that only logs. Callers work through
 * the interface and do not need to know which one they have.
 */
#pragma once

#include <optional>

#include "app/services/notifications/local_notification.h"

namespace wardwell {

class ISystemNotifications;

/// Hands reminders to whatever shows them.
class ILocalNotificationsAdapter {
public:
    virtual ~ILocalNotificationsAdapter() = default;

    // Has to run before the first reminder is scheduled, because it sets up the channels.
    virtual void Initialize() = 0;
    /// Fills in the notification's id.
    virtual void ScheduleLocalNotification(LocalNotification& notification) = 0;
    // Covers all of the app's notifications; a single one cannot be withdrawn through this
    // interface.
    virtual void CancelAndClearAllNotifications() = 0;
    // Empty if the app was started in another way or the notification's data cannot be read.
    virtual std::optional<LocalNotification> AppWasStartedWithNotification() = 0;
};

/// For a notification service with channels.
class AndroidLocalNotificationsAdapter final : public ILocalNotificationsAdapter {
public:
    static constexpr const char* SMALL_ICON_ID = "small_icon";
    static constexpr const char* LARGE_ICON_ID = "large_icon";

    explicit AndroidLocalNotificationsAdapter(ISystemNotifications& system) : _system(system) {}

    void Initialize() override;
    void ScheduleLocalNotification(LocalNotification& notification) override;
    void CancelAndClearAllNotifications() override;
    std::optional<LocalNotification> AppWasStartedWithNotification() override;

private:
    // Not owned; it must outlive the adapter.
    ISystemNotifications& _system;
};

/// For a platform without notifications: it only logs the calls.
class StubLocalNotificationsAdapter final : public ILocalNotificationsAdapter {
public:
    void Initialize() override;
    void ScheduleLocalNotification(LocalNotification& notification) override;
    void CancelAndClearAllNotifications() override;
    std::optional<LocalNotification> AppWasStartedWithNotification() override;
};

} // namespace wardwell
