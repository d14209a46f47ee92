/*
 * Carries out the purchase of shop offers, the granting of offers without payment, and the daily
 * claim of the miner's reward. A purchase is checked first, then either paid and granted or
 * granted for an ad, with changes of hard currency reported to analytics. Purchases and free
 * grants both hand out their contents through RewardLib::Reward. The miner's claim goes straight
 * to the wallet and records the day in the miner entity.
 */
#include "commands/actions/offers/offer_actions.h"

#include "base/format.h"
#include "base/text.h"
#include "config/configs.h"
#include "model/clock/clock.h"
#include "model/clock/tickable.h"
#include "model/game/user_entity.h"
#include "model/notifications/notification_observers.h"
#include "model/offers/reward_lib.h"
#include "model/player/miner_entity.h"
#include "model/quests/criteria_checker.h"
#include "model/services/analytics_service.h"
#include "model/services/hard_currency_report.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

/// What a sale is called in the analytics of hard currency.
struct SaleLabel {
    std::string Category;
    std::string ItemId;
};

// The first reward decides: a staff member is labelled by type and id, other offers by a mark in
// their key.
SaleLabel LabelOfMoneySale(const ShopOfferConfig& offer) {
    const auto& rewards = offer.Reward();
    if (const auto* hire =
            rewards.empty() ? nullptr : dynamic_cast<const ShopOfferRewardStaffConfig*>(rewards.front())) {
        std::string path = hire->StaffId;
        // Replaces the first underscore alone, so a StaffId of "doctor_anna_1" gives the item
        // "buy/doctor/anna_1".
        if (const auto underscore = path.find('_'); underscore != std::string::npos) path[underscore] = '/';
        return {"buy_" + ToLower(Required(hire->StaffIdRef(), "The staff of offer " + offer.Key).Type), "buy/" + path};
    }

    const auto itemId = offer.AnalyticsKey.value_or(offer.Key);
    // Tried in this order, and the first mark found wins: a key with both "_soft" and "_hard"
    // counts as "buy_soft". The marks are sought in Key even when AnalyticsKey supplies the item
    // id.
    for (const auto& [mark, category] :
         {std::pair{"_soft", "buy_soft"}, {"_hard", "buy_hard"}, {"_ads", "ads_reward"}}) {
        if (offer.Key.find(mark) != std::string::npos) return {category, itemId};
    }
    return {"collect_grant", itemId};
}

} // namespace

void BuyOfferCommand::Execute(const BuyOfferCommandDto& argument) {
    if (argument.ShopOfferConfigId.empty())
        throw ArgumentError("BuyOfferCommand: param _shopOfferConfigId is null or empty!");
    const auto& offer = _configManager.ShopOfferTable().At(argument.ShopOfferConfigId);
    if (!offer.Price()) throw Error("Offer price is null");
    if (!_criteriaChecker.AreAllCriteriaSatisfied(offer.Criteria()))
        throw ArgumentError("BuyOfferCommand: offer " + offer.Key + " criteria are not met!");
    // Stands before the payment, so that an offer refused here costs nothing.
    RewardLib::RejectCycles(offer);

    if (offer.Price.As<ShopOfferPriceAdsConfig>()) {
        GrantForAd(offer, argument.TimeReward);
    } else {
        // Payment comes before the reward, so if it throws, nothing is granted.
        Pay(offer, argument.TimePrice);
        RewardLib::Reward(_user, _processor, offer, _clock, argument.TimeReward, _configManager);
    }
}

// Goes through the cabinets in table order and returns at the first type that lists the staff
// member.
std::string BuyOfferCommand::SearchCabinetAnalyticKey(const IConfigManager& configManager,
                                                      const ShopOfferRewardStaffConfig& staff) {
    for (const auto& cabinet : configManager.CabinetTable().Values()) {
        const auto& type = Required(cabinet.CabinetTypeIdRef(), "The type of a cabinet");
        for (const auto& staffOffer : type.AvailableStaffOffers) {
            if (staffOffer.StaffID == staff.StaffId) return type.AnalyticsKey;
        }
    }
    return "hospital";
}

void BuyOfferCommand::Pay(const ShopOfferConfig& offer, const PricePair& timePrice) {
    const auto* moneyPrice = offer.Price.As<ShopOfferPriceMoneyConfig>();
    // An offer without a money price is paid with the time price from the caller, which must then
    // name its currency.
    const std::string& moneyId =
        moneyPrice ? moneyPrice->MoneyId : Required(timePrice.MoneyType, "The time price of offer " + offer.Key).Key;
    // Negative, since it is a change to the balance: a price of 50 becomes -50, in the wallet and
    // in the report alike.
    const auto change = -(moneyPrice ? moneyPrice->Amount() : timePrice.Amount);
    if (moneyId != _configManager.Constant().HardCurrencyId) return _user.Wallet().Change(moneyId, change);

    // Labelled first, so that an offer of a staff member who does not exist costs nothing.
    const auto label = moneyPrice ? LabelOfMoneySale(offer) : SaleLabel{"collect_grant", offer.Key};
    _user.Wallet().Change(moneyId, change);
    ReportHardCurrency(_analytics, label.Category, label.ItemId, change);
}

void BuyOfferCommand::GrantForAd(const ShopOfferConfig& offer, const PricePair& timeReward) {
    // Set up ahead of the grant, because it is asked afterwards which money the grant changed and
    // by how much.
    const NotificationObserverMoneyChange lastChange(_notificationObserver, _configManager);
    RewardLib::Reward(_user, _processor, offer, _clock, timeReward, _configManager);
    if (lastChange.IsHard() && lastChange.Amount() > 0)
        ReportHardCurrency(_analytics, "ads_reward", offer.Key, lastChange.Amount());
}

void GrabRewardCommand::Execute(const GrabRewardCommandDto& argument) {
    // Config is null by default in the record, so it passes through Required before it is used as
    // an offer.
    RewardLib::Reward(_user, _processor, Required(argument.Config, "The offer to grant"), _clock, argument.TimeReward,
                      _configManager);
}

void MinerTakeRewardCommand::Execute() {
    const auto now = _clock.NowTicks();
    if (!_miner.IsValid()) throw Error("MinerTakeRewardCommand: miner entity is not set");
    if (!_miner.IsRunning(now))
        throw Error(Format("MinerTakeRewardCommand: offer is completed! Details: Now: {0}, FinishAt: {1}", now,
                           _miner.FinishAt()));

    // Integer division counts the whole days since the start. At 2.4 days into the run, day is 2,
    // dayStart lies 2 days after the start and nextRewardAt 3 days after it.
    const auto day = (now - _miner.StartAt()) / TicksPerDay;
    const auto dayStart = _miner.StartAt() + day * TicksPerDay;
    const auto nextRewardAt = AddTicks(dayStart, TicksPerDay);
    // A claim stores the start of its day, so a second claim on that day finds RewardAt equal to
    // dayStart and fails, while the next day has a later dayStart and passes.
    if (_miner.RewardAt() >= dayStart)
        throw Error(
            Format("MinerTakeRewardCommand: reward is already taken for this day! Details: DayNumber: {0}, "
                   "NextRewardAt: {1}, RewardAt: {2}",
                   day, nextRewardAt, _miner.RewardAt()));

    _miner.SetRewardAt(dayStart);
    // A reward of zero still uses up the day, but brings no payment and no event.
    if (_miner.Reward().Amount > 0) {
        _wallet.Receive(_miner.Reward());
        _analytics.SendEvent("gold_miner", {{"action", "currency_clicked"}, {"miner_day", day}});
    }
    // No further day begins before the finish, so this was the last claim. In a run of 3 days that
    // is day 2, whose next reward would fall on the finish itself. The reset comes last, as the
    // steps above still read the reward.
    if (nextRewardAt >= _miner.FinishAt()) _miner.Reset();
}

} // namespace wardwell
