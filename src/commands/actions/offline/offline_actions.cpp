/*
 * Turns a stretch of time away into booked offline income and later pays that income out. The
 * catch-up command splits the absence into a paid and an unpaid part, prices the paid part in
 * slices between the ends of effects, and moves the game clock last. The take commands then draw
 * on the same OfflineRewardEntity, and each marks its reward as used before the wallet receives
 * it.
 */
#include "commands/actions/offline/offline_actions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/format.h"
#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/game/game_entity.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/player/offline_reward_entity.h"
#include "model/player/timer_container.h"
#include "model/rules/cabinet_checker.h"
#include "model/services/hard_currency_report.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

struct EffectEnd {
    std::int64_t At;
    std::string_view EffectId;
};

/// Nothing for an effect that does not run out by itself.
std::optional<std::int64_t> EndOf(const IEffectEntity& effect, const TimerContainer& timers, std::int64_t now) {
    const auto& behaviour = effect.Config().Behaviour;
    if (const auto* expiry = behaviour.As<IEffectBehaviourExpireConfig>(); expiry && expiry->Duration > 0)
        return effect.ExpiredAt();
    // A timer without an expiry counts as ended now, so BookIncome removes the effect before it
    // prices the first slice.
    if (const auto* timer = behaviour.As<EffectBehaviourTimerConfig>(); timer && timer->SuspendWhenTimerDone)
        return timers.ExpiresAt(timer->TimerId).value_or(now);
    return std::nullopt;
}

/// The effects that end no later than `limit`, earliest first.
std::vector<EffectEnd> EffectEndsUpTo(std::int64_t limit, const GameEntity& game) {
    // The ends are gathered into a list of their own because BookIncome removes effects while it
    // walks them.
    std::vector<EffectEnd> ends;
    for (const auto& effect : game.User().EffectContainer().Effects()) {
        const auto end = EndOf(*effect, game.User().TimerContainer(), game.NowTicks());
        if (end && *end <= limit) ends.push_back({*end, effect->Config().Key});
    }
    std::ranges::stable_sort(ends, {}, &EffectEnd::At);
    return ends;
}

} // namespace

void CatchUpOfflineTicksCommand::Execute(const CatchUpOfflineTicksCommandDto& argument) {
    const auto offlineTicks = argument.OfflineTicks;
    if (offlineTicks <= 0) throw Error(Format("CatchUpOfflineTicks try to catch up [{0}]", offlineTicks));

    const auto paidTicks = PaidPartOf(offlineTicks);
    if (paidTicks > 0) BookIncome(paidTicks);
    // The unpaid rest is booked with amount 0, so the booked ticks add up to the whole absence.
    _offlineReward.CatchUpReward(0, offlineTicks - paidTicks);
    // The clock moves last, since BookIncome takes the current time as the start of the absence.
    _game.ResetTicks(AddTicks(_game.NowTicks(), offlineTicks));
}

std::int64_t CatchUpOfflineTicksCommand::PaidPartOf(std::int64_t offlineTicks) const {
    constexpr std::int64_t ticksPerMinute = 60'000;
    const auto& constant = _configManager.Constant();
    // The clamp runs on BigInteger, so a huge skill value is cut to the absence before it is
    // narrowed to 64 bits. With a skill of 7,200,000 ticks and 10,000,000 ticks away, 7,200,000
    // are paid.
    const auto ticks =
        std::clamp<BigInteger>(_skillResolver.GetSkill(constant.OfflineDurationSkillId), 0, offlineTicks).ToInt64();
    // The minimum is held against the paid part, not the absence: with a minimum of 5 minutes,
    // 299,999 ticks pay nothing and 300,000 pay in full.
    return ticks < constant.MinOfflineMinutes * ticksPerMinute ? 0 : ticks;
}

void CatchUpOfflineTicksCommand::BookIncome(std::int64_t paidTicks) {
    const auto start = _game.NowTicks();
    std::int64_t booked = 0;
    const auto bookUpTo = [&](std::int64_t elapsed) {
        const auto slice = elapsed - booked;
        _offlineReward.CatchUpReward(_cabinetChecker.CalculateOfflineIncome(slice).Amount, slice);
        booked = elapsed;
    };

    // Each slice is priced while the effects that outlast it are still active.
    for (const auto& end : EffectEndsUpTo(AddTicks(start, paidTicks), _game)) {
        // With start 1000 and 600 paid ticks, ends at 900, 1200 and 1600 give no slice, then 200,
        // then 400. An effect that ended by the start is just removed.
        if (end.At > start) bookUpTo(end.At - start);
        _effects.RemoveEffect(end.EffectId);
    }
    bookUpTo(paidTicks);
}

void TakeOfflineRewardCommand::Execute() {
    const PricePair reward(_configManager.Constant().SoftCurrencyIdRef(), _offlineReward.BaseRewardAmount());
    // Read before UseBaseReward, so that the notification tells the ticks as they stood before the
    // reward was used.
    const auto ticks = _offlineReward.RewardTicks();
    _offlineReward.UseBaseReward(reward);
    if (reward.Amount > 0) _wallet.Receive(reward);
    _notifications.Post<NotificationOfflineReward>(_offlineReward, ticks, reward);
}

void TakeOfflineAdsRewardCommand::Execute() {
    const auto reward = _offlineReward.RewardAds();
    if (!reward) throw Error("TakeOfflineAdsRewardCommand RewardAds is null");
    _offlineReward.UseRewardAds();
    _wallet.Receive(*reward);
}

void TakeOfflineHardRewardCommand::Execute() {
    const PricePair price(_configManager.Constant().TripleWelcomeBonusPrice);
    const auto& money = Required(price.MoneyType, "The currency of the triple welcome bonus");
    if (!_wallet.CanPay(price))
        throw Error(Format("PayForTripleWelcomeBonusCommand: Not enough {0} money! Have {1}, need {2}", money.Title,
                           _wallet.Amount(money), price.Amount));
    const auto reward = _offlineReward.RewardHard();
    if (!reward) throw Error("TakeOfflineHardRewardCommand RewardHard is null");

    // Price and reward are both checked by now, so a refusal leaves the wallet and the reward as
    // they were.
    _offlineReward.UseRewardHard();
    _wallet.Pay(price);
    _wallet.Receive(*reward);
    ReportHardCurrency(_analytics, "increase_offline", "offline_income", -price.Amount);
}

} // namespace wardwell
