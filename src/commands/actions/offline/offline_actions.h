/*
 * Declares the commands that book the income of an absence and pay it out. They share one
 * OfflineRewardEntity: the catch-up command fills it, and the three take commands pay from it into
 * the wallet. Booking therefore has to run before there is anything to take, and the base reward
 * is taken before the extra ones, which it opens.
 */
#pragma once

#include <cstdint>

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class CabinetChecker;
class EffectContainer;
class GameEntity;
class IAnalyticsService;
class IConfigManager;
class INotificationCenterSender;
class ISkillResolver;
class OfflineRewardEntity;
class Wallet;

/// Books the income of the time away in one step and moves the clock over it, replaying nothing.
class CatchUpOfflineTicksCommand final : public IModelCommand<CatchUpOfflineTicksCommandDto> {
public:
    // The references are kept for the command's lifetime, so everything passed in has to outlive
    // it.
    CatchUpOfflineTicksCommand(GameEntity& game, EffectContainer& effects, OfflineRewardEntity& offlineReward,
                               const IConfigManager& configManager, const CabinetChecker& cabinetChecker,
                               const ISkillResolver& skillResolver)
        : _game(game),
          _effects(effects),
          _offlineReward(offlineReward),
          _configManager(configManager),
          _cabinetChecker(cabinetChecker),
          _skillResolver(skillResolver) {}

    // Throws unless the absence is longer than zero ticks.
    void Execute(const CatchUpOfflineTicksCommandDto& argument) override;

private:
    // The result lies between 0 and `offlineTicks`; it is 0 when the paid part falls short of the
    // configured minimum.
    std::int64_t PaidPartOf(std::int64_t offlineTicks) const;
    // Expects a positive `paidTicks` and a game clock that still stands at the start of the
    // absence.
    void BookIncome(std::int64_t paidTicks);

    GameEntity& _game;
    EffectContainer& _effects;
    OfflineRewardEntity& _offlineReward;
    const IConfigManager& _configManager;
    const CabinetChecker& _cabinetChecker;
    const ISkillResolver& _skillResolver;
};

/// Pays the booked offline income and opens the two extra helpings.
class TakeOfflineRewardCommand final : public IModelCommandVoid {
public:
    TakeOfflineRewardCommand(const IConfigManager& configManager, OfflineRewardEntity& offlineReward, Wallet& wallet,
                             INotificationCenterSender& notifications)
        : _configManager(configManager),
          _offlineReward(offlineReward),
          _wallet(wallet),
          _notifications(notifications) {}

    // An amount of zero still uses the reward up and posts the notification; only the wallet is
    // left out.
    void Execute() override;

private:
    const IConfigManager& _configManager;
    OfflineRewardEntity& _offlineReward;
    Wallet& _wallet;
    INotificationCenterSender& _notifications;
};

/// Pays the offline income once more, for an ad.
class TakeOfflineAdsRewardCommand final : public IModelCommandVoid {
public:
    TakeOfflineAdsRewardCommand(Wallet& wallet, OfflineRewardEntity& offlineReward)
        : _wallet(wallet), _offlineReward(offlineReward) {}

    // Throws when no ad reward is open.
    void Execute() override;

private:
    Wallet& _wallet;
    OfflineRewardEntity& _offlineReward;
};

/// Pays the offline income twice more, for a price.
class TakeOfflineHardRewardCommand final : public IModelCommandVoid {
public:
    TakeOfflineHardRewardCommand(Wallet& wallet, const IConfigManager& configManager, IAnalyticsService& analytics,
                                 OfflineRewardEntity& offlineReward)
        : _wallet(wallet), _configManager(configManager), _analytics(analytics), _offlineReward(offlineReward) {}

    // Throws when the wallet cannot pay or no such reward is open, checked in that order, and
    // changes nothing then.
    void Execute() override;

private:
    Wallet& _wallet;
    const IConfigManager& _configManager;
    IAnalyticsService& _analytics;
    OfflineRewardEntity& _offlineReward;
};

} // namespace wardwell
