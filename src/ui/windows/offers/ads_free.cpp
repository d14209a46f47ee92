/*
 * Answers true only for an offer priced in ads whose `NoAdsSkillId` skill is above 0; a null offer
 * gives false.
 */
#include "ui/windows/offers/ads_free.h"

#include "config/economy/shop_configs.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

bool IsAdsFree(const ShopOfferConfig* offer, const ISkillResolver& skills) {
    const auto* price = offer ? offer->Price.As<ShopOfferPriceAdsConfig>() : nullptr;
    return price && skills.GetSkill(price->NoAdsSkillId) > 0;
}

} // namespace wardwell
