/*
 * Turns configured texts and moments into reminders. The named methods pick a text and a time, and
 * both paths end in the overload that takes a scheduled time, which alone builds the notification
 * and refuses moments that have passed. Title, id and skip flag keep their defaults.
 */
#include "app/services/notifications/local_notification_factory.h"

#include "config/configs.h"

namespace wardwell {

namespace {

using Reminder = LocalNotificationFactory::Reminder;

// A missing row is an error here, so no reminder goes out without its text.
std::string ReminderText(const LocalizationConfig* row) {
    return Required(row, "A notification's text").Text();
}

} // namespace

std::vector<Reminder> LocalNotificationFactory::GetReturnToGameNotification() const {
    // Delays count from the start of today, not from now. At 22:00 on the 3rd, a delay of 1 day
    // and hour 19 give the 4th at 19:00, 21 hours ahead.
    const auto midnight = std::chrono::floor<std::chrono::days>(_time.LocalNow());
    std::vector<Reminder> reminders;
    for (const auto& entry : _constants.ReturnNotifications) {
        const auto at = midnight + std::chrono::days(entry.DelayDays) + std::chrono::hours(entry.LocalHour);
        // An entry whose hour has passed today still adds an empty element, which the caller has
        // to skip.
        reminders.push_back(CreateNotification(ReminderText(entry.TextRef()), at));
    }
    return reminders;
}

Reminder LocalNotificationFactory::GetX2FinishedNotification(std::chrono::milliseconds timeFromNow) const {
    return CreateNotification(ReminderText(_constants.X2LocalizationIdRef()), timeFromNow);
}

Reminder LocalNotificationFactory::GetOfflineIncomeNotification(std::chrono::milliseconds timeFromNow) const {
    return CreateNotification(ReminderText(_constants.OfflineIncomeLocalizationIdRef()), timeFromNow);
}

Reminder LocalNotificationFactory::GetBuildingCompleteNotification(std::chrono::milliseconds timeFromNow) const {
    return CreateNotification(ReminderText(_constants.ConstructionTimerLocalizationIdRef()), timeFromNow);
}

Reminder LocalNotificationFactory::CreateNotification(std::string message, std::chrono::milliseconds timeFromNow,
                                                      LocalNotificationsChannel channel) const {
    // Nobody waits for a time that is beyond the calendar.
    if (timeFromNow > std::chrono::years(5000)) return std::nullopt;
    // The other overload reads the clock again, so a delay of zero is already past there and gives
    // no reminder.
    return CreateNotification(std::move(message), _time.LocalNow() + timeFromNow, channel);
}

Reminder LocalNotificationFactory::CreateNotification(std::string message, LocalTime scheduledTime,
                                                      LocalNotificationsChannel channel) const {
    // One reading serves both the check and TimeFromNow, which is therefore always positive.
    const auto now = _time.LocalNow();
    if (scheduledTime <= now) return std::nullopt;
    return LocalNotification{.Message = std::move(message),
                             .TimeFromNow = scheduledTime - now,
                             .ScheduledTime = scheduledTime,
                             .Channel = channel};
}

} // namespace wardwell
