#pragma once

#include "commands/language/command.h"

namespace wardwell {

class IAnalyticsService;
class IConfigManager;

/// Reports that the player has come through a step of the tutorial.
class TutorialStepFinishedCommand final : public Command<IAnalyticsService> {
private:
    VarPtr Run(IAnalyticsService& analytics, const Arguments& arguments) const override;
};

/// Reports how far the player has come in the doubled-income campaign.
class AnalyticsADBoostX2Command final : public Command<IAnalyticsService> {
public:
    explicit AnalyticsADBoostX2Command(const IConfigManager& configManager) : _configManager(configManager) {}

private:
    VarPtr Run(IAnalyticsService& analytics, const Arguments& arguments) const override;

    const IConfigManager& _configManager;
};

} // namespace wardwell
