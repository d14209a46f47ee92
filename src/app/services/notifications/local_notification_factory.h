/*
 * Declares the maker of reminders, which computes them from the notification constants and the
 * local time but schedules nothing itself. An empty Reminder is a normal result that callers must
 * check for.
 */
#pragma once

#include <optional>
#include <vector>

#include "app/services/notifications/local_notification.h"

namespace wardwell {

struct NotificationConstantConfig;

/// Words and times the reminders. There is none for a moment that is not in the future.
class LocalNotificationFactory {
public:
    using Reminder = std::optional<LocalNotification>;

    LocalNotificationFactory(const NotificationConstantConfig& constants, const ITimeSource& time)
        : _constants(constants), _time(time) {}

    // One element for each configured entry, in table order, empty ones included.
    std::vector<Reminder> GetReturnToGameNotification() const;
    // A delay of zero is how a caller says that there is nothing to remind of.
    Reminder GetX2FinishedNotification(std::chrono::milliseconds timeFromNow) const;
    Reminder GetOfflineIncomeNotification(std::chrono::milliseconds timeFromNow) const;
    Reminder GetBuildingCompleteNotification(std::chrono::milliseconds timeFromNow) const;

    Reminder CreateNotification(std::string message, std::chrono::milliseconds timeFromNow,
                                LocalNotificationsChannel channel = LocalNotificationsChannel::General) const;
    Reminder CreateNotification(std::string message, LocalTime scheduledTime,
                                LocalNotificationsChannel channel = LocalNotificationsChannel::General) const;

private:
    // Both are held by reference and must outlive the factory.
    const NotificationConstantConfig& _constants;
    const ITimeSource& _time;
};

} // namespace wardwell
