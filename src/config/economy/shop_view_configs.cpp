#include "config/economy/shop_view_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ShopOfferViewSoftTimeConfig::Read(FieldReader& read) {
    read("displaySize", DisplaySize);
}

void ShopOfferViewHardConfig::Read(FieldReader& read) {
    read("displayReward", DisplayReward)("displaySize", DisplaySize);
}

void ShopOfferViewStaffConfig::Read(FieldReader& read) {
    read("staffId", StaffId);
}

void ShopOfferViewPromoConfig::Read(FieldReader& read) {
    read("promoterIcon", PromoterIcon)("promoterName", PromoterName)("description", Description);
    read("percentage", Percentage)("duration", Duration);
}

void ShopOfferViewPromoProgressConfig::Read(FieldReader& read) {
    read("mainOfferId", MainOfferId)("timerId", TimerId);
}

void ShopOfferViewPromoDisabledConfig::Read(FieldReader& read) {
    read("mainOfferId", MainOfferId);
}

void IShopOfferViewVisitConfig::Read(FieldReader& read) {
    read("offerNameLocId", OfferNameLocId)("description", Description)("adsOfferId", AdsOfferId);
    read("cancelOfferId", CancelOfferId);
}

void ShopOfferViewRerollConfig::Read(FieldReader& read) {
    read("type", Type)("displayTimerId", DisplayTimerId);
}

void ShopOfferViewChestConfig::Read(FieldReader& read) {
    read("chest", Chest);
}

void ShopOfferViewFreeOffersForAdsConfig::Read(FieldReader& read) {
    read("noAdsSkillId", NoAdsSkillId);
}

} // namespace wardwell
