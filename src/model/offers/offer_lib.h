#pragma once

#include <cstdint>

#include "model/rules/cabinet_checker.h"
#include "model/skills/skill_resolver.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class DrugStoreEntity;
class IRandom;
struct ShopOfferConfig;
struct ShopOfferPriceMoneyConfig;
struct ShopOfferPriceTimeConfig;
struct ShopOfferRewardTimeConfig;

/// What some minutes of the hospital's income come to.
struct OfferTimeReward {
    PricePair Reward;
    std::int32_t Minutes = 0;
};

/// Works out the prices and rewards that are stated in minutes of income.
class OfferLib {
public:
    OfferLib(const IConfigManager& configManager, const EffectContainer& effects, const LocationEntity& location,
             const RoomContainer& rooms, const StaffContainer& staff, const Wallet& wallet,
             const IDataProvider<RoomContainer>& roomProvider, IRandom& random);
    OfferLib(const OfferLib&) = delete;
    OfferLib& operator=(const OfferLib&) = delete;

    /// The economy as the shop reckons it, in which each effect counts the skills that it grants for earnings.
    const CabinetChecker& CabinetCheckerForEarnCalculation() const { return _cabinetChecker; }

    /// Draws the minutes anew at every call.
    OfferTimeReward CalculateOfferReward(const ShopOfferRewardTimeConfig& reward) const;
    PricePair CalculateOfferPrice(const ShopOfferPriceTimeConfig& price) const;
    PricePair CalculateDrugStoreReward(const DrugStoreEntity& drugStore) const;

    static const ShopOfferRewardTimeConfig* FindRewardTime(const ShopOfferConfig& offer);
    static const ShopOfferPriceMoneyConfig& GetMoneyPriceOrThrow(const ShopOfferConfig& offer);

private:
    PricePair EarningsOf(std::int32_t minutes) const;

    const IConfigManager& _configManager;
    IRandom& _random;
    SkillResolverForEarnCalculation _skillResolver;
    CabinetChecker _cabinetChecker;
};

} // namespace wardwell
