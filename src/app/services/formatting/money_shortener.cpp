/*
 * Finds the last table row whose threshold the amount reaches and writes the amount as a multiple
 * of that threshold.
 */
#include "app/services/formatting/money_shortener.h"

#include "base/format.h"
#include "config/economy/money_configs.h"
#include "config/i_config_manager.h"

namespace wardwell {

std::string MoneyShortener::Shorten(const BigInteger& number) const {
    const MoneyShortenerConfig* reached = nullptr;
    // The early stop relies on rows in ascending order of threshold.
    for (const auto& row : _configManager.MoneyShortenerTable().Values()) {
        if (number < row.Threshold()) break;
        reached = &row;
    }
    if (!reached) return number.ToString();
    const auto& threshold = reached->Threshold();
    if (threshold <= 1) return number.ToString() + reached->Alias;
    // Multiplying first saves the decimal from whole-number division: 1999 * 10 / 1000 is 19,
    // written as 1.9.
    const auto tenths = number * 10 / threshold;
    return Format("{0}.{1}{2}", tenths / 10, tenths % 10, reached->Alias);
}

} // namespace wardwell
