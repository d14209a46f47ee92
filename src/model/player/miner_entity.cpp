/*
 * Fills in a run of payouts and saves its three times and its reward. Loading goes through `Setup`
 * as well, so a new run and a restored one are stored alike.
 */
#include "model/player/miner_entity.h"

#include <utility>

#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

// Replaces all four fields, so nothing of an earlier run is left. `IsValid` then needs a `startAt`
// of 0 or more and a reward with a money type.
void MinerEntity::Setup(std::int64_t startAt, std::int64_t finishAt, std::int64_t rewardAt, PricePair reward) {
    _startAt = startAt;
    _finishAt = finishAt;
    _rewardAt = rewardAt;
    _reward = std::move(reward);
}

void MinerEntity::Encode(IEncoder& encoder) const {
    encoder.EncodeInRange("StartAt", _startAt, SaveLimits::Time);
    encoder.EncodeInRange("FinishAt", _finishAt, SaveLimits::Time);
    encoder.EncodeInRange("RewardAt", _rewardAt, SaveLimits::Time);
    encoder.Encode("Reward", _reward);
}

void MinerEntity::SetupFromDecoder(const IMinerEntityDecoder& decoder) {
    Setup(decoder.StartAt(), decoder.FinishAt(), decoder.RewardAt(),
          PricePair::Decode(*decoder.Reward(), _configManager));
}

} // namespace wardwell
