#pragma once

#include <cstdint>
#include <optional>

#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class IOfflineRewardEntityDecoder;

/// The income of the time away, and the two extra helpings on offer once it is taken. The extras are not saved.
class OfflineRewardEntity final : public IEncodable, public NotificationSender {
public:
    std::int64_t RewardTicks() const { return _rewardTicks; }
    const BigInteger& BaseRewardAmount() const { return _baseRewardAmount; }
    const std::optional<PricePair>& RewardAds() const { return _rewardAds; }
    const std::optional<PricePair>& RewardHard() const { return _rewardHard; }

    /// Books more time away, which withdraws the extras.
    void CatchUpReward(const BigInteger& rewardAmount, std::int64_t ticks);
    /// Empties the reward, and offers it once more for an ad and twice more for hard currency.
    void UseBaseReward(const PricePair& baseReward);
    void UseRewardHard() { _rewardHard.reset(); }
    void UseRewardAds() { _rewardAds.reset(); }

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IOfflineRewardEntityDecoder& decoder);

private:
    std::int64_t _rewardTicks = 0;
    BigInteger _baseRewardAmount;
    std::optional<PricePair> _rewardAds;
    std::optional<PricePair> _rewardHard;
};

} // namespace wardwell
