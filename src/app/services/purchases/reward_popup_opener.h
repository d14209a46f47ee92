#pragma once

#include "base/big_integer.h"

namespace wardwell {

struct ResourceConfig;

/// Opens the popup that shows the hard currency of a bought offer.
class IRewardPopupOpener {
public:
    virtual ~IRewardPopupOpener() = default;
    virtual void ShowPopupHardCurrencyReward(const BigInteger& amount, const ResourceConfig* iconConfig) = 0;
};

} // namespace wardwell
