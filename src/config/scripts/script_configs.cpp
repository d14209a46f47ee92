/*
 * Pairs the field names of script, coupon and daily-bonus rows with the members they fill; these
 * types share no Read of a common base, so each names its own fields in full.
 */
#include "config/scripts/script_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void BonusConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("command", Command);
}

void RestrictionConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("command", Command);
}

void TriggerConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("canBeCalledByClient", CanBeCalledByClient);
}

void ParameterConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title);
}

void TimerConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title);
}

void BonusCouponConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("devices", Devices)("bonusId", BonusId);
}

void CheatBonusConfig::Read(FieldReader& read) {
    // The key `IsHidden` begins with a capital, unlike the other keys here, and is passed to the
    // reader exactly as written.
    read("key", Key)("title", Title)("order", Order)("IsHidden", IsHidden)("command", Command);
}

void DailyBonusRewardConfig::Read(FieldReader& read) {
    read("days", Days)("rewardMoneyPerDay", RewardMoneyPerDay)("activationCooldown", ActivationCooldown);
    // The completion bonus is a `RawCommand` held in the reward itself, whereas a coupon names a
    // `BonusConfig` by id.
    read("completeBonus", CompleteBonus)("rarity", Rarity)("resourceId", ResourceId);
    read("uiDailyBonusHintResourseId", UiDailyBonusHintResourseId);
    read("localizationDecriptionId", LocalizationDecriptionId)("localizationHintId", LocalizationHintId);
}

void DailyBonusConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("reward", Reward);
}

} // namespace wardwell
