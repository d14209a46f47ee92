/*
 * Adds up the income and ticks of absence until the reward is taken, then derives two extra offers
 * from the amount taken.
 */
#include "model/player/offline_reward_entity.h"

#include "model/clock/tickable.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/save_limits.h"

namespace wardwell {

// Adds to what is already waiting, so two absences before a claim make one reward.
void OfflineRewardEntity::CatchUpReward(const BigInteger& rewardAmount, std::int64_t ticks) {
    _rewardTicks = AddTicks(_rewardTicks, ticks);
    _baseRewardAmount = SaveLimits::Saturated(_baseRewardAmount + rewardAmount);
    _rewardAds.reset();
    _rewardHard.reset();
}

// The extras come from the argument and not from the stored amount, which is cleared here. A base
// reward of 100 offers 100 for the ad and 200 for hard currency, in the same money type.
void OfflineRewardEntity::UseBaseReward(const PricePair& baseReward) {
    _rewardTicks = 0;
    _baseRewardAmount = 0;
    _rewardAds = baseReward;
    _rewardHard = PricePair(baseReward.MoneyType, baseReward.Amount * 2);
}

void OfflineRewardEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("BaseRewardAmount", _baseRewardAmount);
    encoder.EncodeInRange("RewardTicks", _rewardTicks, SaveLimits::Time);
}

void OfflineRewardEntity::SetupFromDecoder(const IOfflineRewardEntityDecoder& decoder) {
    _baseRewardAmount = decoder.BaseRewardAmount();
    _rewardTicks = decoder.RewardTicks();
}

} // namespace wardwell
