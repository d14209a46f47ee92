/*
 * Turns minutes of income into prices and rewards in soft currency. Offer rewards, offer prices
 * and the drug store payout all go through EarningsOf, which asks the cabinet checker for the sum.
 * The static lookups read an offer's config and need no instance.
 */
#include "model/offers/offer_lib.h"

#include "base/numeric.h"
#include "base/random.h"
#include "config/configs.h"
#include "model/rooms/drug_store_entity.h"

namespace wardwell {

OfferLib::OfferLib(const IConfigManager& configManager, const EffectContainer& effects, const LocationEntity& location,
                   const RoomContainer& rooms, const StaffContainer& staff, const Wallet& wallet,
                   const IDataProvider<RoomContainer>& roomProvider, IRandom& random)
    : _configManager(configManager),
      _random(random),
      _skillResolver(effects, location, rooms, staff, configManager),
      _cabinetChecker(wallet, configManager, _skillResolver, roomProvider) {}

OfferTimeReward OfferLib::CalculateOfferReward(const ShopOfferRewardTimeConfig& reward) const {
    // One draw serves both the earnings and the returned minutes, so the two agree.
    const auto minutes = CheckedAdd(reward.SkipTime, _random.Integer(0, CheckedAdd(reward.DeltaSkip, 1)));
    return {EarningsOf(minutes), minutes};
}

PricePair OfferLib::CalculateOfferPrice(const ShopOfferPriceTimeConfig& price) const {
    return EarningsOf(price.SkipTimeMinutes);
}

PricePair OfferLib::CalculateDrugStoreReward(const DrugStoreEntity& drugStore) const {
    constexpr int ticksPerMinute = 60'000;
    const auto workTicks = BigInteger(drugStore.DoneAt()) - drugStore.StartAt();
    const auto percent = BigInteger::FromDouble(drugStore.Config().TotalIncomePercent);

    auto reward = EarningsOf(1);
    // Multiplies before dividing, so that a part of a minute still counts. With 200 earned per
    // minute, 90,000 ticks of work and 50 percent, this is 200 * 90,000 * 50 / 6,000,000 = 150.
    reward.Amount = reward.Amount * workTicks * percent / (ticksPerMinute * 100);
    // The skill is a percentage on top of the scaled amount: a skill of 20 turns 150 into 180.
    reward.Amount +=
        reward.Amount * _skillResolver.GetSkill(_configManager.Constant().DrugStoreMultiplierSkillId) / 100;
    return reward;
}

const ShopOfferRewardTimeConfig* OfferLib::FindRewardTime(const ShopOfferConfig& offer) {
    return offer.TryGetReward<ShopOfferRewardTimeConfig>();
}

const ShopOfferPriceMoneyConfig& OfferLib::GetMoneyPriceOrThrow(const ShopOfferConfig& offer) {
    const auto* price = offer.Price.As<ShopOfferPriceMoneyConfig>();
    if (!price) throw Error("Can't display offer " + offer.Key + " without price");
    return *price;
}

PricePair OfferLib::EarningsOf(std::int32_t minutes) const {
    return {_configManager.Constant().SoftCurrencyIdRef(), _cabinetChecker.CalculateTotalEarningsPerMinute(minutes)};
}

} // namespace wardwell
