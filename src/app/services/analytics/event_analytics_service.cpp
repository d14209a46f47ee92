/*
 * Sends named events with text parameters to the analytics SDK and derives two milestone events
 * from saved player data. The LogEvent overloads all end in the one that takes SdkParameters. The
 * milestone methods measure the player's age from the stored first open, and save their progress
 * before they send, so that a restart does not repeat a milestone.
 */
#include "app/services/analytics/event_analytics_service.h"

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "model/player/analytics_data_storage.h"
#include "model/services/game_saver.h"
#include "platform/time_source.h"

namespace wardwell {

void EventAnalyticsService::InitEventAnalytics(std::function<void()> onComplete) {
    _isReady = false;
    try {
        _sdk.CheckDependencies([this, onComplete](const std::string& status) {
            _isReady = status == IEventAnalyticsSdk::AvailableStatus;
            if (_isReady)
                Log::Info("[EventAnalytics] Dependencies are checked, the SDK is available");
            else
                Log::Error("[EventAnalytics] The SDK is not available: " + status);
            onComplete();
        });
    } catch (...) {
        Log::Error("[EventAnalytics] Could not resolve the dependencies: " + ErrorMessage(std::current_exception()));
        onComplete();
    }
}

void EventAnalyticsService::Dispose() {
    // The flag is cleared in the same step, so a second call does not shut the SDK down again.
    if (std::exchange(_isReady, false)) _sdk.Shutdown();
}

void EventAnalyticsService::LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    SdkParameters texts;
    for (const auto& [name, value] : eventData)
        texts.emplace_back(name, std::visit([](const auto& plain) { return Format("{0}", plain); }, value));
    LogEvent(eventName, texts);
}

void EventAnalyticsService::LogEvent(const std::string& eventName, const SdkParameters& parameters) {
    if (!_isReady) Log::Error("[EventAnalytics] The SDK is not initialized");
    Log::Info("[EventAnalytics] Logging event: " + eventName);
    _sdk.LogEvent(eventName, parameters);
}

void EventAnalyticsService::LogEvent(const std::string& eventName) {
    LogEvent(eventName, SdkParameters{});
}

// A stored time of zero means that no first open is recorded yet: the current time is then saved
// as the first open and the age is 0.
std::int64_t EventAnalyticsService::GetTimeDifferenceFromFirstOpen() {
    if (const auto first = DateTimeUtils::ToLongTime(_data.FirstOpen()); first != 0) return _time.UnixSeconds() - first;
    _data.SetFirstOpen(_time.UtcNow());
    _gameSaver.Save();
    return 0;
}

// The new-user flag falls on the first call past one day, whether or not the event goes out: an
// age of 100000 seconds sends it, while 200000 lies past the limit of 172800 and only clears the
// flag.
void EventAnalyticsService::SendReturnFirstDayEvent() {
    const auto age = GetTimeDifferenceFromFirstOpen();
    if (age <= SECONDS_IN_A_DAY || !_data.IsNewUser()) return;
    _data.SetIsNewUser(false);
    _gameSaver.Save();
    if (age <= 2 * SECONDS_IN_A_DAY) LogEvent("return_day1");
}

// The counter stops at 24, so the 24th ad within the first 86400 seconds sends the event, and
// later calls return before they count.
void EventAnalyticsService::SendAdsWatcherZeroDayEvent() {
    if (_data.WatchedAdsDayZero() >= NUM_OF_ADS || GetTimeDifferenceFromFirstOpen() > SECONDS_IN_A_DAY) return;
    _data.SetWatchedAdsDayZero(_data.WatchedAdsDayZero() + 1);
    _gameSaver.Save();
    if (_data.WatchedAdsDayZero() >= NUM_OF_ADS) LogEvent("ads_top25_day0");
}

} // namespace wardwell
