#pragma once

#include <chrono>
#include <functional>

#include "model/wallet/price_pair.h"

namespace wardwell {

/// Opens the window that greets a returning player with the income of the time away.
class IWelcomeWindowOpener {
public:
    virtual ~IWelcomeWindowOpener() = default;

    /// `noGoldCallback` gets the amount that the player is short of.
    virtual void ShowWelcomeWindow(std::chrono::milliseconds offlineTimeSpan, const PricePair& offlineProfit,
                                   std::function<void()> closeCallback, std::function<void()> adsDoubleIncomeCallback,
                                   std::function<void()> goldTripleIncomeCallback,
                                   std::function<void(const BigInteger&)> noGoldCallback, bool adsFree) = 0;
};

} // namespace wardwell
