#pragma once

#include <string>

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class CriteriaChecker;
class IAnalyticsService;
class IClock;
class IConfigManager;
class INotificationObserver;
class IProcessor;
class MinerEntity;
class UserEntity;
class Wallet;
struct ShopOfferRewardStaffConfig;

/// Buys a shop offer for an ad, for money or for minutes of income.
class BuyOfferCommand final : public IModelCommand<BuyOfferCommandDto> {
public:
    BuyOfferCommand(UserEntity& user, const IConfigManager& configManager, IAnalyticsService& analytics,
                    const CriteriaChecker& criteriaChecker, IProcessor& processor, const IClock& clock,
                    INotificationObserver& notificationObserver)
        : _user(user),
          _configManager(configManager),
          _analytics(analytics),
          _criteriaChecker(criteriaChecker),
          _processor(processor),
          _clock(clock),
          _notificationObserver(notificationObserver) {}

    void Execute(const BuyOfferCommandDto& argument) override;

    /// The analytics key of the department that offers the staff member, or "hospital".
    static std::string SearchCabinetAnalyticKey(const IConfigManager& configManager,
                                                const ShopOfferRewardStaffConfig& staff);

private:
    void Pay(const ShopOfferConfig& offer, const PricePair& timePrice);
    void GrantForAd(const ShopOfferConfig& offer, const PricePair& timeReward);

    UserEntity& _user;
    const IConfigManager& _configManager;
    IAnalyticsService& _analytics;
    const CriteriaChecker& _criteriaChecker;
    IProcessor& _processor;
    const IClock& _clock;
    INotificationObserver& _notificationObserver;
};

/// Grants an offer without asking its price or its criteria.
class GrabRewardCommand final : public IModelCommand<GrabRewardCommandDto> {
public:
    GrabRewardCommand(UserEntity& user, IProcessor& processor, const IClock& clock, const IConfigManager& configManager)
        : _user(user), _processor(processor), _clock(clock), _configManager(configManager) {}

    void Execute(const GrabRewardCommandDto& argument) override;

private:
    UserEntity& _user;
    IProcessor& _processor;
    const IClock& _clock;
    const IConfigManager& _configManager;
};

/// Pays the miner's reward, once in each day counted from the start of its run.
class MinerTakeRewardCommand final : public IModelCommandVoid {
public:
    MinerTakeRewardCommand(MinerEntity& miner, Wallet& wallet, const IClock& clock, IAnalyticsService& analytics)
        : _miner(miner), _wallet(wallet), _clock(clock), _analytics(analytics) {}

    void Execute() override;

private:
    MinerEntity& _miner;
    Wallet& _wallet;
    const IClock& _clock;
    IAnalyticsService& _analytics;
};

} // namespace wardwell
