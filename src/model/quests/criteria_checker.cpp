/*
 * Decides whether content criteria hold by finding the concrete type of each config and passing it
 * to the matching test. The tests read timers, parameters and the platform without changing them.
 * Content that the checker does not know raises an error and does not count as unmet.
 */
#include "model/quests/criteria_checker.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "config/economy/criteria_configs.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/quests/comparison.h"
#include "model/services/platform_identity.h"

namespace wardwell {

bool CriteriaChecker::AreAllCriteriaSatisfied(const std::vector<const IConfig*>& criteria) const {
    // Because the search ends at the first failure, an unknown criterion behind it goes unnoticed
    // and raises no error.
    return std::ranges::all_of(criteria, [this](const IConfig* criterion) { return CheckCriterion(criterion); });
}

bool CriteriaChecker::CheckCriterion(const IConfig* criterion) const {
    if (const auto* timer = dynamic_cast<const CriteriaTimerConfig*>(criterion)) return CheckTimer(*timer);
    if (const auto* parameter = dynamic_cast<const CriteriaParamConfig*>(criterion)) return CheckParam(*parameter);
    if (const auto* platform = dynamic_cast<const CriteriaPlatformConfig*>(criterion)) return CheckPlatform(*platform);
    // A null criterion ends up here too, since a `dynamic_cast` of null gives null. It is reported
    // with an empty name.
    throw ArgumentError(Format("Criterion {0} is unknown to checker", criterion ? criterion->ConfigName() : ""));
}

bool CriteriaChecker::CheckTimer(const CriteriaTimerConfig& config) const {
    // A timer that does not exist counts as expired. Without `Invert` the criterion therefore
    // holds while the timer is running, and with `Invert` it holds once the timer is over or
    // absent.
    return _timers.IsTimerExpired(Required(config.TimerIdRef(), "A criterion's timer"), true) == config.Invert;
}

bool CriteriaChecker::CheckParam(const CriteriaParamConfig& config) const {
    // The parameter is the left operand: a value of 5 against a config value of 3 satisfies ">"
    // but not "<=".
    return SatisfiesComparison(_parameters.GetParameterValue(config.ParamIdRef()) <=> config.Value, config.Compare);
}

bool CriteriaChecker::CheckPlatform(const CriteriaPlatformConfig& config) const {
    if (config.PlatformEnabled == "All") return true;
    if (config.PlatformEnabled == "Android") return _platform.Platform() == PlatformKind::Android;
    if (config.PlatformEnabled == "IPhonePlayer") return _platform.Platform() == PlatformKind::IPhone;
    throw ArgumentError("Unknown platform '" + config.PlatformEnabled + "'");
}

} // namespace wardwell
