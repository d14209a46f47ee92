#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// A price in a currency.
struct ShopOfferPriceMoneyConfig final : Config<"shopOfferPriceMoney"> {
    BigNumber Amount;
    Id<MoneyConfig> MoneyId;

    const MoneyConfig* MoneyIdRef() const { return MoneyId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The price of watching an ad.
struct ShopOfferPriceAdsConfig final : Config<"shopOfferPriceAds"> {
    Id<SkillConfig> NoAdsSkillId;
    std::string PlacementId;

    const SkillConfig* NoAdsSkillIdRef() const { return NoAdsSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A price of what the hospital earns in some minutes.
struct ShopOfferPriceTimeConfig final : Config<"shopOfferPriceTime"> {
    std::int32_t SkipTimeMinutes = 0;

    void Read(FieldReader& read) override;
};

/// A reward of what the hospital earns in some minutes, plus up to `DeltaSkip` more.
struct ShopOfferRewardTimeConfig final : Config<"shopOfferRewardTime"> {
    std::int32_t SkipTime = 0;
    std::int32_t DeltaSkip = 0;

    void Read(FieldReader& read) override;
};

/// A reward that runs a bonus.
struct ShopOfferRewardBonusConfig final : Config<"shopOfferRewardBonus"> {
    Id<BonusConfig> BonusId;

    const BonusConfig* BonusIdRef() const { return BonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A reward of everything that another offer grants.
struct ShopOfferRewardOfferConfig final : Config<"shopOfferRewardOffer"> {
    Id<ShopOfferConfig> OfferId;

    const ShopOfferConfig* OfferIdRef() const { return OfferId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A reward of a new staff member.
struct ShopOfferRewardStaffConfig final : Config<"shopOfferRewardStaff"> {
    Id<StaffConfig> StaffId;

    const StaffConfig* StaffIdRef() const { return StaffId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A reward that is paid out once a day.
struct ShopOfferRewardMinerConfig final : Config<"shopOfferRewardMiner"> {
    std::int32_t Days = 0;
    PriceConfig RewardMoneyPerDay;
    Id<LocalizationConfig> DaysTitle;
    Id<LocalizationConfig> Description;
    Id<ResourceConfig> ResourceId;

    const LocalizationConfig* DaysTitleRef() const { return DaysTitle.Resolve(); }
    const LocalizationConfig* DescriptionRef() const { return Description.Resolve(); }
    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The limit on how often an offer is bought.
struct ShopOfferLimitViewConfig final : Config<"shopOfferLimitView"> {
    Id<ParameterConfig> LimitParameterId;
    std::int32_t Value = 0;

    const ParameterConfig* LimitParameterIdRef() const { return LimitParameterId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The bonus percentage on a currency card.
struct ShopOfferComponentSaleConfig final : Config<"shopOfferComponentSale"> {
    std::int32_t SaleBonusPercent = 0;

    void Read(FieldReader& read) override;
};

/// Puts a button for the offer on the HUD.
struct ShopOfferHudIconConfig final : Config<"shopOfferHudIcon"> {
    Id<ResourceConfig> HudIconId;

    const ResourceConfig* HudIconIdRef() const { return HudIconId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A former price, shown crossed out.
struct ShopOfferComponentOldPriceConfig final : Config<"shopOfferComponentOldPrice"> {
    BigNumber Amount;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
