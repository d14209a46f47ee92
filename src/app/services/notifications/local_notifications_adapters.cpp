/*
 * Carries reminders to the system's notification service and back. When one is scheduled, its
 * content is also packed as JSON into the intent data. If the app is later launched from that
 * notification, the same JSON is unpacked into a LocalNotification. The stub variant logs each
 * call and does nothing else.
 */
#include "app/services/notifications/local_notifications_adapters.h"

#include "base/error.h"
#include "base/field_reader.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/vendor/system_notifications.h"

namespace wardwell {

namespace {

// Registration and scheduling both take the channel id from here, so the two cannot drift apart.
ChannelConfig ConfigOfChannel(LocalNotificationsChannel channel) {
    if (channel == LocalNotificationsChannel::Silent)
        return {"silent", "Silent", "Silent notifications", ChannelImportance::Low};
    return {"general", "General", "General notifications", ChannelImportance::Default};
}

// The field names and units must match those in FromIntentData. The id is left out, because the
// system only assigns it in the call that receives this data.
std::string ToIntentData(const LocalNotification& notification) {
    return WriteJson({{"title", notification.Title},
                      {"message", notification.Message},
                      {"canSkip", notification.CanSkip},
                      {"timeFromNow", notification.TimeFromNow.count()},
                      {"scheduledTime", notification.ScheduledTime.time_since_epoch().count()},
                      {"silent", notification.Channel == LocalNotificationsChannel::Silent}});
}

// Rebuilds what ToIntentData wrote, except the id, which stays 0.
LocalNotification FromIntentData(const std::string& data) {
    LocalNotification notification;
    // Durations and the channel have no direct JSON form here, so they are read into plain values
    // first and converted below.
    std::int64_t timeFromNow = 0, scheduledTime = 0;
    bool silent = false;
    const auto json = ParseJson(data);
    ReadContext context;
    FieldReader read(json, context);
    read("title", notification.Title)("message", notification.Message)("canSkip", notification.CanSkip);
    read("timeFromNow", timeFromNow)("scheduledTime", scheduledTime)("silent", silent);
    notification.TimeFromNow = std::chrono::milliseconds(timeFromNow);
    // The number counts milliseconds since the epoch in local time, as it was written, so no time
    // zone is applied.
    notification.ScheduledTime = LocalTime(std::chrono::milliseconds(scheduledTime));
    if (silent) notification.Channel = LocalNotificationsChannel::Silent;
    return notification;
}

} // namespace

void AndroidLocalNotificationsAdapter::Initialize() {
    // Channels that are already there are skipped, so calling this at each start registers nothing
    // twice. Both must exist before a notification names one, since Android does not show a
    // notification whose channel is unknown.
    for (const auto channel : {LocalNotificationsChannel::General, LocalNotificationsChannel::Silent})
        if (const auto config = ConfigOfChannel(channel); !_system.HasChannel(config.Id))
            _system.RegisterChannel(config);
    Log::Info("Android notifications service initialized.");
}

void AndroidLocalNotificationsAdapter::ScheduleLocalNotification(LocalNotification& notification) {
    // The system fires at the absolute ScheduledTime; TimeFromNow only travels along in the intent
    // data.
    notification.Id = _system.Schedule({.Title = notification.Title,
                                        .Text = notification.Message,
                                        .FireTime = notification.ScheduledTime,
                                        .SmallIcon = SMALL_ICON_ID,
                                        .LargeIcon = LARGE_ICON_ID,
                                        .IntentData = ToIntentData(notification)},
                                       ConfigOfChannel(notification.Channel).Id);
}

void AndroidLocalNotificationsAdapter::CancelAndClearAllNotifications() {
    _system.CancelAll();
}

std::optional<LocalNotification> AndroidLocalNotificationsAdapter::AppWasStartedWithNotification() {
    // No intent data and empty intent data both mean an ordinary start.
    const auto data = _system.LaunchIntentData().value_or("");
    if (data.empty()) return std::nullopt;
    // Data that cannot be read is logged and treated as an ordinary start. Only Error is caught;
    // other exceptions reach the caller.
    try {
        return FromIntentData(data);
    } catch (const Error&) {
        Log::Error("Failed to deserialize Notification with Exception " + DescribeError(std::current_exception()));
        return std::nullopt;
    }
}

void StubLocalNotificationsAdapter::Initialize() {
    Log::Info("Called stub method Initialize");
}

// The id is left as it was, since nothing is scheduled.
void StubLocalNotificationsAdapter::ScheduleLocalNotification(LocalNotification& notification) {
    Log::Info("Called stub method ScheduleLocalNotification with notification '" + notification.Message + "'");
}

void StubLocalNotificationsAdapter::CancelAndClearAllNotifications() {
    Log::Info("Called stub method CancelAndClearAllNotifications");
}

std::optional<LocalNotification> StubLocalNotificationsAdapter::AppWasStartedWithNotification() {
    Log::Info("Called stub method AppWasStartedWithNotification");
    return std::nullopt;
}

} // namespace wardwell
