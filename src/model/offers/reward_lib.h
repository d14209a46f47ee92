#pragma once

namespace wardwell {

class IClock;
class IConfigManager;
class IProcessor;
class UserEntity;
struct PricePair;
struct ShopOfferConfig;

/// Grants what a shop offer holds.
struct RewardLib {
    /// Runs the offer's bonus, then grants its rewards in order. Every time reward pays `timeReward`, also in nested
    /// offers. A failure keeps what was granted before it.
    static void Reward(UserEntity& user, IProcessor& processor, const ShopOfferConfig& offer, const IClock& clock,
                       const PricePair& timeReward, const IConfigManager& configManager);

    /// Fails when the offer's nested offers lead in a circle. `Reward` checks this too; call it before taking a price.
    static void RejectCycles(const ShopOfferConfig& offer);
};

} // namespace wardwell
