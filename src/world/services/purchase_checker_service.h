#pragma once

#include <string_view>

#include "base/big_integer.h"
#include "model/wallet/wallet.h"

namespace wardwell {

/// Tells windows whether the wallet covers a price.
class PurchaseCheckerService {
public:
    explicit PurchaseCheckerService(const Wallet& wallet) : _wallet(wallet) {}

    /// `difference` becomes the shortfall, which is zero or less when there is enough.
    bool IsEnoughToBuy(std::string_view moneyId, const BigInteger& amount, BigInteger& difference) const {
        difference = amount - _wallet.Amount(moneyId);
        return difference <= 0;
    }

private:
    const Wallet& _wallet;
};

} // namespace wardwell
