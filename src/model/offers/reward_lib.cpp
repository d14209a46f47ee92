/*
 * Grants an offer's bonus and rewards to a user, following offers nested in its rewards. The whole
 * tree of nested offers is walked first and rejected if it loops or goes too deep. After that the
 * grant recurses through the same tree, running scripts, paying the wallet, starting the miner or
 * hiring staff as each reward's type asks.
 */
#include "model/offers/reward_lib.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "config/economy/shop_configs.h"
#include "config/economy/shop_part_configs.h"
#include "config/i_config_manager.h"
#include "config/staff/staff_configs.h"
#include "model/clock/clock.h"
#include "model/game/user_entity.h"
#include "model/player/miner_entity.h"
#include "model/scripting/processor.h"
#include "model/staff/staff_container.h"
#include "model/wallet/wallet.h"

namespace wardwell {

namespace {

/// Walks the offers nested in an offer, each of them once.
class OfferCycleCheck {
public:
    // Walks depth first, with _path holding the offers from the root to the current one. Meeting
    // an offer already on the path is a circle, while meeting one that was fully walked before is
    // harmless: if A nests B and C, and both nest D, D is walked once and accepted.
    void Visit(const ShopOfferConfig& offer) {
        if (_cleared.contains(&offer)) return;
        const bool isCycle = std::ranges::find(_path, &offer) != _path.end();
        // Pushed before the throw so that the message shows the closing step, as in "A -> B -> A".
        _path.push_back(&offer);
        if (isCycle) throw InvalidOperationError("Offer rewards lead in a circle: " + DescribePath());
        // A path of 256 offers passes and the 257th throws, which bounds the recursion here and in
        // GrantOffer.
        if (_path.size() > MaxDepth)
            throw InvalidOperationError("Offer rewards are nested too deeply: " + DescribePath());

        for (const auto* reward : offer.Reward.All<ShopOfferRewardOfferConfig>())
            if (const auto* nested = reward->OfferIdRef()) Visit(*nested);
        _path.pop_back();
        _cleared.insert(&offer);
    }

private:
    static constexpr std::size_t MaxDepth = 256;

    std::string DescribePath() const {
        std::string text;
        for (const auto* offer : _path) text += (text.empty() ? "" : " -> ") + offer->Key;
        return text;
    }

    std::vector<const ShopOfferConfig*> _path;
    std::unordered_set<const ShopOfferConfig*> _cleared;
};

/// One grant of an offer and of those nested in it.
struct OfferGrant {
    // These refer to the caller's objects, so a grant must not outlive the call that builds it.
    UserEntity& User;
    IProcessor& Scripts;
    const IClock& Clock;
    const PricePair& TimeReward;
    const IConfigManager& Configs;

    // The offer's own bonus runs before its rewards, which follow in list order. An offer nested
    // twice is granted twice, and null rewards are skipped.
    void GrantOffer(const ShopOfferConfig& offer) const {
        RunBonus(offer.BonusIdRef());
        for (const auto* reward : offer.Reward())
            if (reward) GrantReward(*reward);
    }

    void GrantReward(const IConfig& reward) const {
        // The first matching type decides, and a reward of another type grants nothing here. Each
        // time reward in the tree pays the same TimeReward, which the caller worked out
        // beforehand.
        if (const auto* bonus = reward.As<ShopOfferRewardBonusConfig>())
            RunBonus(bonus->BonusIdRef());
        else if (const auto* nested = reward.As<ShopOfferRewardOfferConfig>())
            GrantOffer(Required(nested->OfferIdRef(), "The nested offer '" + nested->OfferId + "'"));
        else if (reward.As<ShopOfferRewardTimeConfig>())
            User.Wallet().Receive(TimeReward);
        else if (const auto* miner = reward.As<ShopOfferRewardMinerConfig>())
            StartMiner(*miner);
        else if (const auto* staff = reward.As<ShopOfferRewardStaffConfig>())
            Hire(*staff);
    }

    void RunBonus(const BonusConfig* bonus) const { Scripts.TryExecuteWith(bonus, ContextNames::User, User); }

    void StartMiner(const ShopOfferRewardMinerConfig& reward) const {
        // Read once, so the miner's term is exactly Days long.
        const auto now = Clock.NowTicks();
        const auto& perDay = reward.RewardMoneyPerDay;
        // The last paid day lies before time began, so the first can be taken at once.
        User.MinerEntity().Setup(now, now + reward.Days * TicksPerDay, -TicksPerDay,
                                 {&Configs.MoneyTable().At(perDay.MoneyId), perDay.Amount()});
    }

    void Hire(const ShopOfferRewardStaffConfig& reward) const {
        const auto* staff = reward.StaffIdRef();
        // Thrown outside the try below, so a missing staff config stops the grant, whereas a
        // failed hire is logged and the remaining rewards still follow.
        if (!staff)
            throw ArgumentNullError("StaffIdRef is null for ShopOfferRewardStaffConfig. StaffId: " + reward.StaffId);
        Log::Info("[RewardLib] Adding staff: " + staff->Key);
        try {
            User.StaffContainer().AddNewStaff(*staff);
            Log::Info("[RewardLib] Staff added successfully: " + staff->Key);
        } catch (const std::exception& error) {
            // A member whom the player already has must not cost them the rest of the offer.
            Log::Error(Format("[RewardLib] Failed to add staff {0}: {1}", staff->Key, error.what()));
            Log::Exception(std::current_exception());
        }
    }
};

} // namespace

void RewardLib::Reward(UserEntity& user, IProcessor& processor, const ShopOfferConfig& offer, const IClock& clock,
                       const PricePair& timeReward, const IConfigManager& configManager) {
    // Has to come first: GrantOffer has no guard against circles, and a rejection here leaves the
    // user with nothing half granted.
    RejectCycles(offer);
    OfferGrant{user, processor, clock, timeReward, configManager}.GrantOffer(offer);
}

void RewardLib::RejectCycles(const ShopOfferConfig& offer) {
    // Uses a new checker for each call, since a throw leaves _path filled.
    OfferCycleCheck().Visit(offer);
}

} // namespace wardwell
