#pragma once

#include <string>

#include "base/big_integer.h"

namespace wardwell {

class IAnalyticsService;

/// Reports hard currency gained or, when negative, spent. The money has moved by then, so an amount beyond the
/// report's 64 bits is capped and never fails the action.
void ReportHardCurrency(IAnalyticsService& analytics, std::string category, std::string itemId,
                        const BigInteger& change);

} // namespace wardwell
