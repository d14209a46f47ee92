#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class BonusCouponContainer;
class IAnalyticsService;
class IConfigManager;
class IProcessor;
class LocationChecker;
class QuestContainer;
class TriggerService;
class UserEntity;

/// Takes the reward of a quest whose criteria are met, or were when it was marked.
class CompleteQuestCommand final : public IModelCommand<CompleteQuestCommandDto> {
public:
    explicit CompleteQuestCommand(QuestContainer& quests) : _quests(quests) {}

    void Execute(const CompleteQuestCommandDto& argument) override;

private:
    QuestContainer& _quests;
};

/// Records, once, that a quest's criteria are met.
class MarkCriteriaQuestCompleteCommand final : public IModelCommand<MarkCriteriaQuestCompleteCommandDto> {
public:
    MarkCriteriaQuestCompleteCommand(IAnalyticsService& analytics, QuestContainer& quests)
        : _analytics(analytics), _quests(quests) {}

    void Execute(const MarkCriteriaQuestCompleteCommandDto& argument) override;

private:
    IAnalyticsService& _analytics;
    QuestContainer& _quests;
};

/// Closes the open dialog and runs its reward, which may open the next.
class FinishCurrentDialogCommand final : public IModelCommandVoid {
public:
    FinishCurrentDialogCommand(UserEntity& user, const IConfigManager& configManager, IProcessor& processor,
                               IAnalyticsService& analytics)
        : _user(user), _configManager(configManager), _processor(processor), _analytics(analytics) {}

    void Execute() override;

private:
    UserEntity& _user;
    const IConfigManager& _configManager;
    IProcessor& _processor;
    IAnalyticsService& _analytics;
};

/// Fires a trigger that the client is allowed to fire.
class FireTriggerCommand final : public IModelCommand<FireTriggerCommandDto> {
public:
    explicit FireTriggerCommand(TriggerService& triggers) : _triggers(triggers) {}

    void Execute(const FireTriggerCommandDto& argument) override;

private:
    TriggerService& _triggers;
};

/// Pays for the next location and runs its change bonus, which does the moving.
class MoveToLocationCommand final : public IModelCommand<MoveToLocationCommandDto> {
public:
    MoveToLocationCommand(const UserEntity& user, const IConfigManager& configManager,
                          const LocationChecker& locationChecker, IProcessor& processor, IAnalyticsService& analytics)
        : _user(user),
          _configManager(configManager),
          _locationChecker(locationChecker),
          _processor(processor),
          _analytics(analytics) {}

    void Execute(const MoveToLocationCommandDto& argument) override;

private:
    const UserEntity& _user;
    const IConfigManager& _configManager;
    const LocationChecker& _locationChecker;
    IProcessor& _processor;
    IAnalyticsService& _analytics;
};

/// Runs a coupon's bonus and records the coupon as used.
class UseBonusCouponCommand final : public IModelCommand<UseBonusCouponCommandDto> {
public:
    UseBonusCouponCommand(IProcessor& processor, BonusCouponContainer& coupons)
        : _processor(processor), _coupons(coupons) {}

    void Execute(const UseBonusCouponCommandDto& argument) override;

private:
    IProcessor& _processor;
    BonusCouponContainer& _coupons;
};

/// Runs a developer's cheat bonus; an unknown id does nothing.
class CheatBonusCommand final : public IModelCommand<CheatBonusCommandDto> {
public:
    CheatBonusCommand(UserEntity& user, IProcessor& processor, const IConfigManager& configManager)
        : _user(user), _processor(processor), _configManager(configManager) {}

    void Execute(const CheatBonusCommandDto& argument) override;

private:
    UserEntity& _user;
    IProcessor& _processor;
    const IConfigManager& _configManager;
};

} // namespace wardwell
