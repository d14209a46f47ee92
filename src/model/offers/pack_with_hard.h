#pragma once

#include <string_view>

#include "base/big_integer.h"

namespace wardwell {

class IConfigManager;
struct ShopOfferConfig;

/// A currency pack of the shop with the amount that its card shows.
struct PackWithHard {
    const ShopOfferConfig* Offer = nullptr;
    BigInteger TotalHard;
};

/// The smallest pack of the currency that covers the missing amount, or the largest when none does.
PackWithHard ChoosePackWithHard(const IConfigManager& configManager, std::string_view currencyId,
                                const BigInteger& missing);

} // namespace wardwell
