#pragma once

namespace wardwell {

class ISkillResolver;
struct ShopOfferConfig;

/// Whether the offer costs an ad that the player has bought off. False for null.
bool IsAdsFree(const ShopOfferConfig* offer, const ISkillResolver& skills);

} // namespace wardwell
