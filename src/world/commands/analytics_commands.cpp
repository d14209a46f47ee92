/*
 * Script commands that pack their arguments into an analytics event and return the null value, as
 * they have no result to give.
 */
#include "world/commands/analytics_commands.h"

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/services/analytics_service.h"

namespace wardwell {

VarPtr TutorialStepFinishedCommand::Run(IAnalyticsService& analytics, const Arguments& arguments) const {
    // The step number is turned into text, so both fields of this event are strings.
    analytics.SendEvent(
        "tutorial",
        {{"step", arguments.String("step")}, {"stepNumber", std::to_string(arguments.Integer("stepNumber"))}},
        /*force=*/true);
    return NullVar::Instance();
}

VarPtr AnalyticsADBoostX2Command::Run(IAnalyticsService& analytics, const Arguments& arguments) const {
    // The counter comes from the script and the total from the config: a counter of 3 with a
    // configured count of 10 reports 3 of 10.
    analytics.SendEvent("ad_boost", {{"ad_count", arguments.Integer("counter")},
                                     {"ad_all", _configManager.Constant().DisplayBoostX2Count}});
    return NullVar::Instance();
}

} // namespace wardwell
