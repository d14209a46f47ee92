/*
 * Keeps the redeemed coupons as a list without duplicate keys, which both new redemptions and
 * loading fill through `AddBonusCoupon`. A save holds the coupon keys alone, and loading looks
 * them up in the config table again.
 */
#include "model/player/bonus_coupon_container.h"

#include <algorithm>

#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

void BonusCouponEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("ConfigKey", _config->Key);
}

// Searches the list by key. A second coupon with the same key is dropped silently, even when it
// comes from a save.
void BonusCouponContainer::AddBonusCoupon(const BonusCouponConfig& config) {
    const auto isSame = [&](const auto& coupon) { return coupon.BonusCouponConfig().Key == config.Key; };
    if (std::ranges::none_of(_bonusCoupons, isSame)) _bonusCoupons.emplace_back(config);
}

// The pointers lead to the configs and not into `_bonusCoupons`, so they stay valid when that
// vector grows.
std::vector<const BonusCouponConfig*> BonusCouponContainer::BonusCouponConfigs() const {
    std::vector<const BonusCouponConfig*> configs;
    for (const auto& coupon : _bonusCoupons) configs.push_back(&coupon.BonusCouponConfig());
    return configs;
}

void BonusCouponContainer::SetupFromDecoder(const IBonusCouponContainerDecoder& decoder) {
    for (const auto& coupon : decoder.BonusCoupons())
        if (const auto* config = _configManager.BonusCouponTable().Find(coupon->ConfigKey())) AddBonusCoupon(*config);
}

void BonusCouponContainer::Encode(IEncoder& encoder) const {
    encoder.Encode("BonusCoupons", _bonusCoupons);
}

} // namespace wardwell
