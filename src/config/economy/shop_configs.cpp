#include "config/economy/shop_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ShopCategoryConfig::Read(FieldReader& read) {
    read("title", Title)("shopSlots", ShopSlots);
}

void ShopSlotConfig::Read(FieldReader& read) {
    read("title", Title)("offers", Offers);
}

void ShopOfferConfig::Read(FieldReader& read) {
    read("key", Key)("analyticsKey", AnalyticsKey)("analyticsCategory", AnalyticsCategory)("title", Title);
    read("offerType", OfferType)("order", Order)("components", Components)("criteria", Criteria)("bonusId", BonusId);
    read("iconId", IconId)("statisticPriceInCents", StatisticPriceInCents)("price", Price)("reward", Reward);
    read("view", View);
}

} // namespace wardwell
