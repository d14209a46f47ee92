#pragma once

#include "config/members.h"

namespace wardwell {

/// A shop card that sells minutes of earnings.
struct ShopOfferViewSoftTimeConfig final : Config<"shopOfferViewSoftTime"> {
    std::string DisplaySize;

    void Read(FieldReader& read) override;
};

/// A shop card that sells a currency pack.
struct ShopOfferViewHardConfig final : Config<"shopOfferViewHard"> {
    BigNumber DisplayReward;
    std::string DisplaySize;

    void Read(FieldReader& read) override;
};

/// A shop card that sells a staff member.
struct ShopOfferViewStaffConfig final : Config<"shopOfferViewStaff"> {
    Id<StaffConfig> StaffId;

    const StaffConfig* StaffIdRef() const { return StaffId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A promoter who can be hired.
struct ShopOfferViewPromoConfig final : Config<"shopOfferViewPromo"> {
    Id<ResourceConfig> PromoterIcon;
    Id<LocalizationConfig> PromoterName;
    Id<LocalizationConfig> Description;
    float Percentage = 0;
    std::int32_t Duration = 0;

    const ResourceConfig* PromoterIconRef() const { return PromoterIcon.Resolve(); }
    const LocalizationConfig* PromoterNameRef() const { return PromoterName.Resolve(); }
    const LocalizationConfig* DescriptionRef() const { return Description.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A promoter whose campaign is running.
struct ShopOfferViewPromoProgressConfig final : Config<"shopOfferViewPromoProgress"> {
    Id<ShopOfferConfig> MainOfferId;
    Id<TimerConfig> TimerId;

    const ShopOfferConfig* MainOfferIdRef() const { return MainOfferId.Resolve(); }
    const TimerConfig* TimerIdRef() const { return TimerId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A promoter who cannot be hired at present.
struct ShopOfferViewPromoDisabledConfig final : Config<"shopOfferViewPromoDisabled"> {
    Id<ShopOfferConfig> MainOfferId;

    const ShopOfferConfig* MainOfferIdRef() const { return MainOfferId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The popup of a special visit: accepted for an ad, or declined.
struct IShopOfferViewVisitConfig : IConfig {
    Id<LocalizationConfig> OfferNameLocId;
    Id<LocalizationConfig> Description;
    Id<ShopOfferConfig> AdsOfferId;
    Id<ShopOfferConfig> CancelOfferId;

    const LocalizationConfig* OfferNameLocIdRef() const { return OfferNameLocId.Resolve(); }
    const LocalizationConfig* DescriptionRef() const { return Description.Resolve(); }
    const ShopOfferConfig* AdsOfferIdRef() const { return AdsOfferId.Resolve(); }
    const ShopOfferConfig* CancelOfferIdRef() const { return CancelOfferId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The mayor's visit.
struct ShopOfferViewMayorConfig final : Config<"shopOfferViewMayor", IShopOfferViewVisitConfig> {};

/// A famous patient's visit.
struct ShopOfferViewVipConfig final : Config<"shopOfferViewVip", IShopOfferViewVisitConfig> {};

/// An outbreak.
struct ShopOfferViewEpidemicConfig final : Config<"shopOfferViewEpidemic", IShopOfferViewVisitConfig> {};

/// The countdown on the staff refresh panel.
struct ShopOfferViewRerollConfig final : Config<"shopOfferViewReroll"> {
    std::string Type;
    Id<TimerConfig> DisplayTimerId;

    const TimerConfig* DisplayTimerIdRef() const { return DisplayTimerId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A chest shown for the offer.
struct ShopOfferViewChestConfig final : Config<"shopOfferViewChest"> {
    Id<ChestConfig> Chest;

    const ChestConfig* ChestRef() const { return Chest.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Marks the offer behind the no-ads button.
struct ShopOfferViewFreeOffersForAdsConfig final : Config<"shopOfferViewFreeOffersForAds"> {
    Id<SkillConfig> NoAdsSkillId;

    const SkillConfig* NoAdsSkillIdRef() const { return NoAdsSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Marks the offer behind the permanent double-profit button.
struct ShopOfferViewX2EternalConfig final : Config<"shopOfferViewX2Eternal"> {};

/// Marks the offer of a daily reward.
struct ShopOfferViewMinerConfig final : Config<"shopOfferViewMiner"> {};

} // namespace wardwell
