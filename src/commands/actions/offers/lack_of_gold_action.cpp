/*
 * Picks a pack for the missing currency and amount, opens the popup with it, then reports the
 * occasion to analytics. The report joins two parameters from the caller with the price and
 * contents of the pack.
 */
#include "commands/actions/offers/lack_of_gold_action.h"

#include <algorithm>

#include "base/log.h"
#include "config/configs.h"
#include "model/offers/offer_lib.h"
#include "model/offers/pack_with_hard.h"

namespace wardwell {
namespace {

// The result points into the given parameters and is valid no longer than they are; null means
// that the name is absent.
const AnalyticsParameter* FindParameter(const AnalyticsParameters& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnalyticsParameter::Name);
    return found == parameters.end() ? nullptr : &*found;
}

/// The amount and the currency on the pack's button.
std::pair<double, std::string> DisplayedPrice(const ShopOfferConfig& offer) {
    // Ad offers are told apart first, because they carry an ad price where the lookup below wants
    // a money price.
    if (offer.Price.As<ShopOfferPriceAdsConfig>()) return {0, "ads"};
    const auto& price = OfferLib::GetMoneyPriceOrThrow(offer);
    return {price.Amount().ToDouble(), price.MoneyId};
}

} // namespace

void ShowLackOfGoldPopupCommand::Execute(const ShowLackOfGoldPopupCommandDto& argument) {
    const auto pack = ChoosePackWithHard(_configManager, argument.CurrencyId, argument.AmountId);
    _popupOpener->ShowPopupLackOfGold(pack.Offer);
    // The popup has been requested by now, so an Error from the report is logged and does not fail
    // the command.
    try {
        Report(pack, argument.AnalyticsParameters);
    } catch (const Error&) {
        Log::Exception(std::current_exception());
    }
}

void ShowLackOfGoldPopupCommand::Report(const PackWithHard& pack, const AnalyticsParameters& reason) const {
    const auto* itemId = FindParameter(reason, "item_id");
    const auto* value = FindParameter(reason, "value");
    // Both parameters are dereferenced below, so without either of them the event is dropped and
    // an error logged.
    if (!itemId || !value) return Log::Error("Analytic data in not full!");

    const auto [price, currency] = DisplayedPrice(*pack.Offer);
    _analytics.SendEvent("hard_popup", {*itemId,
                                        *value,
                                        {"popup_value", pack.TotalHard},
                                        {"price", price},
                                        {"currency", currency},
                                        {"inapp_id", "popup/" + pack.Offer->Key}});
}

} // namespace wardwell
