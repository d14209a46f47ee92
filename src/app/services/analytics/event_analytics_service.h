#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/services/analytics_service.h"
#include "platform/vendor/reporting.h"

namespace wardwell {

class AnalyticsDataStorage;
class IGameSaver;
class ITimeSource;

/// Reports to the second analytics back end, which counts retention and revenue and wants no global parameters.
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;

    /// Every value goes as its text.
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) = 0;
    virtual void LogEvent(const std::string& eventName, const SdkParameters& parameters) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
};

/// Also tells who came back on their second day, and who watched many ads on their first.
class EventAnalyticsService final : public IEventAnalyticsService {
public:
    static constexpr std::int64_t SECONDS_IN_A_DAY = 86400;
    static constexpr int NUM_OF_ADS = 24;

    EventAnalyticsService(IEventAnalyticsSdk& sdk, AnalyticsDataStorage& data, IGameSaver& gameSaver,
                          const ITimeSource& time)
        : _sdk(sdk), _data(data), _gameSaver(gameSaver), _time(time) {}

    /// Calls back between frames, whether the back end is available or not.
    void InitEventAnalytics(std::function<void()> onComplete);
    void Dispose();

    void LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) override;
    void LogEvent(const std::string& eventName, const SdkParameters& parameters) override;
    void LogEvent(const std::string& eventName) override;

    /// In seconds.
    std::int64_t GetTimeDifferenceFromFirstOpen();
    void SendReturnFirstDayEvent();
    void SendAdsWatcherZeroDayEvent();

private:
    IEventAnalyticsSdk& _sdk;
    AnalyticsDataStorage& _data;
    IGameSaver& _gameSaver;
    const ITimeSource& _time;
    bool _isReady = false;
};

} // namespace wardwell
