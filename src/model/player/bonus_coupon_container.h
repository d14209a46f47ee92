#pragma once

#include <vector>

#include "model/save/encodable.h"

namespace wardwell {

class IBonusCouponContainerDecoder;
class IConfigManager;
struct BonusCouponConfig;

/// A coupon that the player has redeemed.
class IBonusCouponEntity : public IEncodable {
public:
    virtual const wardwell::BonusCouponConfig& BonusCouponConfig() const = 0;
};

/// A redeemed coupon, saved by its key.
class BonusCouponEntity final : public IBonusCouponEntity {
public:
    explicit BonusCouponEntity(const wardwell::BonusCouponConfig& config) : _config(&config) {}

    const wardwell::BonusCouponConfig& BonusCouponConfig() const override { return *_config; }
    void Encode(IEncoder& encoder) const override;

private:
    const wardwell::BonusCouponConfig* _config;
};

/// The coupons already redeemed, so that each is granted once.
class BonusCouponContainer final : public IEncodable {
public:
    explicit BonusCouponContainer(const IConfigManager& configManager) : _configManager(configManager) {}

    void AddBonusCoupon(const BonusCouponConfig& config);
    /// In the order of redemption.
    std::vector<const BonusCouponConfig*> BonusCouponConfigs() const;

    /// Forgets the saved coupons that the content no longer has.
    void SetupFromDecoder(const IBonusCouponContainerDecoder& decoder);
    void Encode(IEncoder& encoder) const override;

private:
    const IConfigManager& _configManager;
    std::vector<BonusCouponEntity> _bonusCoupons;
};

} // namespace wardwell
