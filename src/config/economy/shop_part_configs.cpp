#include "config/economy/shop_part_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ShopOfferPriceMoneyConfig::Read(FieldReader& read) {
    read("amount", Amount)("moneyId", MoneyId);
}

void ShopOfferPriceAdsConfig::Read(FieldReader& read) {
    read("noAdsSkillId", NoAdsSkillId)("placementId", PlacementId);
}

void ShopOfferPriceTimeConfig::Read(FieldReader& read) {
    read("skipTimeMinutes", SkipTimeMinutes);
}

void ShopOfferRewardTimeConfig::Read(FieldReader& read) {
    read("skipTime", SkipTime)("deltaSkip", DeltaSkip);
}

void ShopOfferRewardBonusConfig::Read(FieldReader& read) {
    read("bonusId", BonusId);
}

void ShopOfferRewardOfferConfig::Read(FieldReader& read) {
    read("offerId", OfferId);
}

void ShopOfferRewardStaffConfig::Read(FieldReader& read) {
    read("staffId", StaffId);
}

void ShopOfferRewardMinerConfig::Read(FieldReader& read) {
    read("days", Days)("rewardMoneyPerDay", RewardMoneyPerDay)("daysTitle", DaysTitle)("description", Description);
    read("resourceId", ResourceId);
}

void ShopOfferLimitViewConfig::Read(FieldReader& read) {
    read("limitParameterId", LimitParameterId)("value", Value);
}

void ShopOfferComponentSaleConfig::Read(FieldReader& read) {
    read("saleBonusPercent", SaleBonusPercent);
}

void ShopOfferHudIconConfig::Read(FieldReader& read) {
    read("hudIconId", HudIconId);
}

void ShopOfferComponentOldPriceConfig::Read(FieldReader& read) {
    read("amount", Amount);
}

} // namespace wardwell
