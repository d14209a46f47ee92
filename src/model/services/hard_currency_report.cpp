/*
 * Sends one analytics event for a hard currency change, first narrowing the big integer to the 64
 * bits that the event carries.
 */
#include "model/services/hard_currency_report.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/services/analytics_service.h"

namespace wardwell {

void ReportHardCurrency(IAnalyticsService& analytics, std::string category, std::string itemId,
                        const BigInteger& change) {
    // Both bounds use this magnitude: 2^70 is reported as 2^63 - 1, and -2^70 as its exact
    // negative.
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    const auto value = std::clamp<BigInteger>(change, -Largest, Largest).ToInt64();
    analytics.SendEvent("hard_currency",
                        {{"category", std::move(category)}, {"item_id", std::move(itemId)}, {"value", value}});
}

} // namespace wardwell
