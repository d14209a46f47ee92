#pragma once

#include <vector>

namespace wardwell {

class IPlatformIdentity;
class ParameterContainer;
class TimerContainer;
struct CriteriaParamConfig;
struct CriteriaPlatformConfig;
struct CriteriaTimerConfig;
struct IConfig;

/// Tests the general criteria that decide whether a shop offer is on sale.
class CriteriaChecker {
public:
    CriteriaChecker(const ParameterContainer& parameters, const TimerContainer& timers,
                    const IPlatformIdentity& platform)
        : _parameters(parameters), _timers(timers), _platform(platform) {}

    /// Stops at the first criterion that does not hold. An empty list holds.
    bool AreAllCriteriaSatisfied(const std::vector<const IConfig*>& criteria) const;
    bool CheckCriterion(const IConfig* criterion) const;

    bool CheckTimer(const CriteriaTimerConfig& config) const;
    bool CheckParam(const CriteriaParamConfig& config) const;
    bool CheckPlatform(const CriteriaPlatformConfig& config) const;

private:
    const ParameterContainer& _parameters;
    const TimerContainer& _timers;
    const IPlatformIdentity& _platform;
};

} // namespace wardwell
