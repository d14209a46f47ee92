#pragma once

#include <utility>

#include "base/big_integer.h"
#include "model/save/encodable.h"

namespace wardwell {

class IConfigManager;
class IPricePairDecoder;
struct MoneyConfig;
struct PriceConfig;

/// An amount of one currency: a price, a reward or an income.
struct PricePair final : IEncodable {
    PricePair() = default;
    PricePair(const MoneyConfig* moneyType, BigInteger amount) : MoneyType(moneyType), Amount(std::move(amount)) {}
    explicit PricePair(const PriceConfig& price);

    void Encode(IEncoder& encoder) const override;
    static PricePair Decode(const IPricePairDecoder& decoder, const IConfigManager& configManager);

    /// Null in the empty pair.
    const MoneyConfig* MoneyType = nullptr;
    BigInteger Amount;
};

} // namespace wardwell
