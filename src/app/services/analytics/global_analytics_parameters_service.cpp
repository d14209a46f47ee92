/*
 * Appends a snapshot of the player's situation to an event's parameter list: it finds the location
 * and the two currencies through their configs, reads balances and income, and adds them with the
 * times as one block.
 */
#include "app/services/analytics/global_analytics_parameters_service.h"

#include "app/services/formatting/money_shortener.h"
#include "config/constants/constant_config.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "model/clock/clock.h"
#include "model/offers/offer_lib.h"
#include "model/player/location_entity.h"
#include "model/rules/cabinet_checker.h"
#include "model/wallet/wallet.h"
#include "platform/time_source.h"

namespace wardwell {

void GlobalAnalyticsParametersService::AppendParameters(AnalyticsParameters& data) const {
    const auto& constant = _configManager.Constant();
    const auto& location = Required(_location.Config(), "location");
    const auto hardBalance = _wallet.Amount(Required(constant.HardCurrencyIdRef(), "hard currency"));
    const auto softBalance = _wallet.Amount(Required(constant.SoftCurrencyIdRef(), "soft currency"));
    const auto income = _offerLib->CabinetCheckerForEarnCalculation().CalculateTotalEarningsPerMinute(1);
    // The list is complete before insert runs, so a lookup or conversion that throws adds nothing.
    // New entries go behind those already in data, and names are not compared, so a duplicate
    // would stay. The hard balance goes as an integer, while the soft balance and the income go
    // through the shortener.
    data.insert(data.end(), {
                                {"content_version", _configManager.Credential().ContentVersion},
                                {"location_name", location.Title},
                                {"location_level", location.LocationLevel},
                                {"client_time", DateTimeText(_time.LocalNow())},
                                {"client_uxtimestamp", DateTimeText(_time.UtcNow())},
                                {"client_ticks", _clock.NowTicks()},
                                {"hard_balance", hardBalance.ToInt64()},
                                {"soft_balance", _moneyShortener.Shorten(softBalance)},
                                {"soft_income", _moneyShortener.Shorten(income)},
                            });
}

} // namespace wardwell
