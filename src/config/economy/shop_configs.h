#pragma once

#include "config/economy/criteria_configs.h"
#include "config/economy/shop_part_configs.h"
#include "config/economy/shop_view_configs.h"
#include "config/members.h"

namespace wardwell {

/// A group of shop slots.
struct ShopCategoryConfig final : Config<"shopCategory"> {
    std::string Title;
    IdList<ShopSlotConfig> ShopSlots;

    const std::vector<const ShopSlotConfig*>& ShopSlotsList() const { return ShopSlots.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A chain of offers, of which the first whose criteria hold is on sale.
struct ShopSlotConfig final : Config<"shopSlot"> {
    std::string Title;
    IdList<ShopOfferConfig> Offers;

    const std::vector<const ShopOfferConfig*>& OffersList() const { return Offers.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Something to buy: its price, what it grants, when it is on sale and how it is shown.
struct ShopOfferConfig final : Config<"shopOffer"> {
    std::string Key;
    std::optional<std::string> AnalyticsKey;
    std::string AnalyticsCategory;
    LocalizedText Title;
    std::string OfferType;
    std::int32_t Order = 0;
    ListOf<ShopOfferLimitViewConfig, ShopOfferComponentSaleConfig, ShopOfferHudIconConfig,
           ShopOfferComponentOldPriceConfig>
        Components;
    ListOf<CriteriaParamConfig, CriteriaTimerConfig, CriteriaPlatformConfig> Criteria;
    Id<BonusConfig> BonusId;
    Id<ResourceConfig> IconId;
    std::int32_t StatisticPriceInCents = 0;
    OneOf<ShopOfferPriceMoneyConfig, ShopOfferPriceAdsConfig, ShopOfferPriceTimeConfig> Price;
    ListOf<ShopOfferRewardTimeConfig, ShopOfferRewardBonusConfig, ShopOfferRewardOfferConfig,
           ShopOfferRewardStaffConfig, ShopOfferRewardMinerConfig>
        Reward;
    ListOf<ShopOfferViewSoftTimeConfig, ShopOfferViewHardConfig, ShopOfferViewStaffConfig, ShopOfferViewPromoConfig,
           ShopOfferViewPromoProgressConfig, ShopOfferViewPromoDisabledConfig, ShopOfferViewMayorConfig,
           ShopOfferViewVipConfig, ShopOfferViewEpidemicConfig, ShopOfferViewRerollConfig, ShopOfferViewChestConfig,
           ShopOfferViewFreeOffersForAdsConfig, ShopOfferViewX2EternalConfig, ShopOfferViewMinerConfig>
        View;

    const BonusConfig* BonusIdRef() const { return BonusId.Resolve(); }
    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    template <class T>
    const T* TryGetComponent() const {
        return Components.First<T>();
    }
    template <class T>
    const T* TryGetReward() const {
        return Reward.First<T>();
    }
    template <class T>
    const T* TryGetView() const {
        return View.First<T>();
    }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
