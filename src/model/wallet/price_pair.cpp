/*
 * Builds a price from its config and carries it through a save, where the currency is stored by
 * key and looked up again in the money table on decoding.
 */
#include "model/wallet/price_pair.h"

#include "config/economy/money_configs.h"
#include "config/i_config_manager.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

PricePair::PricePair(const PriceConfig& price) : MoneyType(price.MoneyIdRef()), Amount(price.Amount()) {}

void PricePair::Encode(IEncoder& encoder) const {
    encoder.EncodeOptionalId("MoneyType", MoneyType ? std::string_view(MoneyType->Key) : std::string_view());
    encoder.Encode("Amount", Amount);
}

PricePair PricePair::Decode(const IPricePairDecoder& decoder, const IConfigManager& configManager) {
    const auto moneyId = decoder.MoneyType();
    // Without a saved currency the result is the empty pair, and the amount is not read.
    if (!moneyId) return {};
    return {&SavedRow(configManager.MoneyTable(), *moneyId), decoder.Amount()};
}

} // namespace wardwell
