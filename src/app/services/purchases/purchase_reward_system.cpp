/*
 * Grants an offer through the command handler while an observer measures the change in money, then
 * reports that change and opens a popup. The order matters: the observer must exist before the
 * grant, and the report reads it before it goes out of scope. The popup comes last, when the
 * reward is already granted.
 */
#include "app/services/purchases/purchase_reward_system.h"

#include "app/services/purchases/reward_popup_opener.h"
#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "model/notifications/notification_observers.h"

namespace wardwell {

void PurchaseRewardSystem::ProcessReward(const PurchaseRewardData& data) {
    {
        NotificationObserverMoneyChange change(_observers, _configManager);
        _commandHandler.GrabReward(data.Offer, {});
        ProcessAnalytics(data.Offer, change);
    }
    ShowView(data.Offer);
}

void PurchaseRewardSystem::ProcessAnalytics(const ShopOfferConfig& offer,
                                            const NotificationObserverMoneyChange& change) {
    // A grant that moved no hard currency sends no event.
    if (!change.IsHard()) return;
    const auto report = [this](std::string category, std::string itemId, const BigInteger& value) {
        _analytics.SendEvent("hard_currency",
                             {{"category", category}, {"item_id", itemId}, {"value", value.ToInt64()}});
    };
    const auto& rewards = offer.Reward();
    // Only the first reward decides the category. With no rewards the pointer is null and the
    // offer counts as a plain "buy".
    if (const auto* staff =
            rewards.empty() ? nullptr : dynamic_cast<const ShopOfferRewardStaffConfig*>(rewards.front()))
        report("buy_doctor", Format("buy_{0}_{1}", staff->ConfigName(), SearchCabinetAnalyticKey(*staff)),
               -change.Amount());
    else
        report("buy", offer.Key, change.Amount());
}

// The first cabinet whose type offers this staff member gives the key, so table order decides
// between several. Cabinets without a type are skipped, and "hospital" stands in when none
// matches.
std::string PurchaseRewardSystem::SearchCabinetAnalyticKey(const ShopOfferRewardStaffConfig& reward) const {
    for (const auto& [key, cabinet] : _configManager.CabinetTable()) {
        const auto* type = cabinet.CabinetTypeIdRef();
        if (!type) continue;
        for (const auto& staffOffer : type->AvailableStaffOffers)
            if (staffOffer.StaffID == reward.StaffId) return type->AnalyticsKey;
    }
    return "hospital";
}

void PurchaseRewardSystem::ShowView(const ShopOfferConfig& offer) {
    const auto* view = offer.TryGetView<ShopOfferViewHardConfig>();
    if (!view) return;
    // A popup that fails must not undo or interrupt a purchase already granted, so whatever it
    // throws becomes an analytics event.
    try {
        _windows.ShowPopupHardCurrencyReward(view->DisplayReward(), offer.IconIdRef());
    } catch (...) {
        _analytics.SendLogicError("uiWindowsManager.ShowPopupHardCurrencyReward exception " +
                                  DescribeError(std::current_exception()));
    }
}

} // namespace wardwell
