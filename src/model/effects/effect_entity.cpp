/*
 * Gives an effect its end, moves that end, and runs the bonus of a timer effect. FinalizeNextTick
 * copies the timer's end into the next event time, and Tick acts once that timer has run out. For
 * an effect without a timer both do nothing, as the container watches ExpiredAt itself.
 */
#include "model/effects/effect_entity.h"

#include "base/format.h"
#include "config/scripts/effect_configs.h"
#include "model/clock/clock.h"
#include "model/player/timer_container.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/scripting/processor.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

void EffectEntity::Prolong(std::int64_t ticks) {
    // Counts from the current end, not from now: an end of 5000 prolonged by 2000 becomes 7000. An
    // effect with neither behaviour is left as it is.
    if (_config.Behaviour.As<IEffectBehaviourExpireConfig>())
        _expiredAt = AddTicks(_expiredAt, ticks);
    else if (const auto* timer = _config.Behaviour.As<EffectBehaviourTimerConfig>())
        throw Error(Format("Can't prolong effect [{0}] which is controlled by timer [{1}]. Set the timer instead!",
                           _config.Key, timer->TimerId));
}

void EffectEntity::FinalizeNextTick() {
    const auto* timer = _config.Behaviour.As<EffectBehaviourTimerConfig>();
    if (!timer) return;
    const auto expiresAt = _timers.ExpiresAt(timer->TimerId);
    if (!expiresAt)
        throw Error(Format("Effect [{0}] can't tick: timer [{1}] does not exist!", _config.Key, timer->TimerId));
    _nextTickAt = IsSpent(*timer) ? NeverTick : *expiresAt;
}

void EffectEntity::Tick() {
    const auto* timer = _config.Behaviour.As<EffectBehaviourTimerConfig>();
    if (!timer || !_timers.IsTimerExpired(Required(timer->TimerIdRef(), "The timer of an effect"), true)) return;
    if (IsSpent(*timer)) return;
    // Read before the bonus runs, because the bonus may set the timer again.
    const auto end = _timers.ExpiresAt(timer->TimerId);
    if (!_processor.TryExecute(timer->BonusIdRef())) _spentTimerEnd = end;
    if (timer->SuspendWhenTimerDone) _expiredAt = _clock.NowTicks();
}

bool EffectEntity::IsSpent(const EffectBehaviourTimerConfig& timer) const {
    // A failure at 8000 holds while the timer still reads 8000 and is over once it reads 12000.
    // Without the first test, a missing timer would equal an empty record.
    return _spentTimerEnd && _timers.ExpiresAt(timer.TimerId) == _spentTimerEnd;
}

// The end of a failed timer is not saved, so a loaded effect may try its bonus again.
void EffectEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("ExpiredAt", _expiredAt);
    encoder.Encode("ConfigKey", _config.Key);
}

EffectPtr EffectFactory::Create(const EffectConfig& config) const {
    return std::make_shared<EffectEntity>(config, ExpiryOf(config), _clock, _processor, _timers);
}

EffectPtr EffectFactory::CreateFromDecoder(const IEffectEntityDecoder& decoder) const {
    const auto& config = SavedRow(_configManager.EffectTable(), decoder.ConfigKey());
    return std::make_shared<EffectEntity>(config, decoder.ExpiredAt(), _clock, _processor, _timers);
}

// The skill bonus is read once, at creation: at time 10000, a duration of 60000 and a bonus of
// 5000 give 75000. Later skill changes do not move that end.
std::int64_t EffectFactory::ExpiryOf(const EffectConfig& config) const {
    const auto* expire = config.Behaviour.As<IEffectBehaviourExpireConfig>();
    if (!expire) return EffectEntity::NoExpiry;

    BigInteger extra;
    if (const auto* forRoom = expire->As<EffectBehaviourExpireForRoomConfig>()) {
        if (forRoom->AdditiveSkillIdRef())
            extra = _skillResolver.GetSkillForRoom(forRoom->AdditiveSkillId, forRoom->AssociatedRoomTypeRef());
    } else {
        extra = _skillResolver.GetSkill(expire->AdditiveSkillId);
    }
    return AddTicks(_clock.NowTicks() + expire->Duration, extra.ToInt64());
}

} // namespace wardwell
