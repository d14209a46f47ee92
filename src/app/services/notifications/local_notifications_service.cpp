/*
 * Follows the app's lifecycle: on the way to the background it collects the reminders that make
 * sense at that moment and schedules them, and in the foreground it removes them all. Each time
 * the set is rebuilt from the current effects, rooms and constants, so nothing has to be updated
 * while the player is in the game. The factory decides whether a moment is still ahead, and this
 * service decides whether it is quiet.
 */
#include "app/services/notifications/local_notifications_service.h"

#include "app/lifecycle/application_lifecycle_service.h"
#include "app/services/notifications/local_notifications_adapters.h"
#include "base/format.h"
#include "base/log.h"
#include "config/configs.h"
#include "model/clock/clock.h"
#include "model/effects/effect_container.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"

namespace wardwell {

namespace {

// Hours are not wrapped into days, so a delay of two days reads 48:00:00.
std::string ReminderDelayText(std::chrono::milliseconds delay) {
    const std::chrono::hh_mm_ss parts(delay);
    return Format("{0:00}:{1:00}:{2:00}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

} // namespace

LocalNotificationsService::LocalNotificationsService(const IConfigManager& configManager,
                                                     ILocalNotificationsAdapter& adapter,
                                                     ApplicationLifecycleService& lifecycle,
                                                     const EffectContainer& effects, const RoomContainer& rooms,
                                                     const IClock& clock, const ITimeSource& time)
    : _configManager(configManager),
      _adapter(adapter),
      _lifecycle(lifecycle),
      _effects(effects),
      _rooms(rooms),
      _clock(clock),
      _factory(configManager.NotificationConstant(), time) {}

void LocalNotificationsService::Start() {
    _adapter.Initialize();
    // Reminders from an earlier run may still be pending or on display when the app starts.
    _adapter.CancelAndClearAllNotifications();
    _lifecycleChanged = _lifecycle.Changed.Subscribe([this] { OnChangeApplicationState(); });
}

void LocalNotificationsService::OnChangeApplicationState() {
    if (_lifecycle.IsForeground())
        _adapter.CancelAndClearAllNotifications();
    else
        ScheduleLocalNotifications();
}

void LocalNotificationsService::ScheduleLocalNotifications() {
    // A failure is only logged, so it does not disturb the change to the background. Reminders
    // scheduled before it stay scheduled.
    try {
        // The lifecycle may report several changes in a row outside the foreground; clearing first
        // prevents doubled reminders.
        _adapter.CancelAndClearAllNotifications();
        for (auto& reminder : GetNotifications()) {
            if (!reminder) continue;
            // A quiet hour changes the channel and not the time. This must come before scheduling,
            // which reads the channel.
            if (IsSilentHour(reminder->ScheduledTime)) reminder->Channel = LocalNotificationsChannel::Silent;
            _adapter.ScheduleLocalNotification(*reminder);
            Log::Info(Format("Schedule notification to fire in {0}. Message: {1}.",
                             ReminderDelayText(reminder->TimeFromNow), reminder->Message));
        }
    } catch (const std::exception& error) {
        Log::Error(
            Format("LocalNotificationsService.ScheduleLocalNotifications failed with exception {0}.", error.what()));
    }
}

std::vector<LocalNotificationFactory::Reminder> LocalNotificationsService::GetNotifications() const {
    auto reminders = _factory.GetReturnToGameNotification();
    // Without an active bonus the time left is zero, and the factory answers with an empty
    // reminder.
    reminders.push_back(_factory.GetX2FinishedNotification(GetX2BonusTimeLeft()));
    reminders.push_back(
        _factory.GetOfflineIncomeNotification(std::chrono::minutes(_configManager.Constant().MaxOfflineMinutes)));
    // Only the first frame found gets a reminder, even if there are more.
    if (const auto frame = _rooms.FindFirst<FrameEntity>())
        reminders.push_back(_factory.GetBuildingCompleteNotification(TimeUntil(frame->NextTickAt())));
    return reminders;
}

std::chrono::milliseconds LocalNotificationsService::GetX2BonusTimeLeft() const {
    // The effect is recognized by the address of its config row, so both must come from the same
    // table.
    const auto* doubledIncome = _configManager.EarnBonusConstants().DisplayTimerEffectIdRef();
    for (const auto& effect : _effects.Effects())
        if (&effect->Config() == doubledIncome) return TimeUntil(effect->ExpiredAt());
    return {};
}

std::chrono::milliseconds LocalNotificationsService::TimeUntil(std::int64_t tick) const {
    const auto now = _clock.NowTicks();
    // Ticks are milliseconds. At tick 5000 a target of 8000 is 3 seconds away, and a target of
    // 4000 gives 0 instead of a negative time.
    return std::chrono::milliseconds(tick > now ? tick - now : 0);
}

// With a start of 22 and an end of 8, the hours 23 and 3 are quiet and 12 is not. Only whole hours
// are compared, so 8:59 is still quiet.
bool LocalNotificationsService::IsSilentHour(LocalTime time) const {
    const auto& constants = _configManager.NotificationConstant();
    const auto hour = (time - std::chrono::floor<std::chrono::days>(time)) / std::chrono::hours(1);
    const auto start = constants.SilentIntervalLocalHourStart;
    const auto end = constants.SilentIntervalLocalHourEnd;
    // Both hours are quiet; the interval may run across midnight.
    return start <= end ? hour >= start && hour <= end : hour >= start || hour <= end;
}

} // namespace wardwell
