#pragma once

#include <cstdint>

#include "model/save/encodable.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class IMinerEntityDecoder;

/// A bought run of daily payouts.
class MinerEntity final : public IEncodable {
public:
    explicit MinerEntity(const IConfigManager& configManager) : _configManager(configManager) {}

    std::int64_t StartAt() const { return _startAt; }
    std::int64_t FinishAt() const { return _finishAt; }
    /// The start of the last day that was paid.
    std::int64_t RewardAt() const { return _rewardAt; }
    void SetRewardAt(std::int64_t rewardAt) { _rewardAt = rewardAt; }
    const PricePair& Reward() const { return _reward; }

    /// Whether a run was set up and not reset. It may have run out since: to know whether one is on, ask `IsRunning`.
    bool IsValid() const { return _startAt >= 0 && _reward.MoneyType; }
    bool IsRunning(std::int64_t now) const { return IsValid() && now <= _finishAt; }

    void Setup(std::int64_t startAt, std::int64_t finishAt, std::int64_t rewardAt, PricePair reward);
    void Reset() { _startAt = NoRun; }

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IMinerEntityDecoder& decoder);

private:
    static constexpr std::int64_t NoRun = -1;

    const IConfigManager& _configManager;
    std::int64_t _startAt = NoRun;
    std::int64_t _finishAt = 0;
    std::int64_t _rewardAt = 0;
    PricePair _reward;
};

} // namespace wardwell
