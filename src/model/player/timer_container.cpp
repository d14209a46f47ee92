/*
 * Stores the tick at which a timer runs out, so checking it is one comparison with the clock and
 * needs no updates in between.
 */
#include "model/player/timer_container.h"

#include "config/scripts/script_configs.h"
#include "model/clock/clock.h"
#include "model/clock/tickable.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

std::optional<std::int64_t> TimerContainer::ExpiresAt(std::string_view timerId) const {
    const auto* expiresAt = _timers.Find(timerId);
    return expiresAt ? std::optional(*expiresAt) : std::nullopt;
}

void TimerContainer::SetTimer(const TimerConfig& config, std::int64_t duration) {
    // Setting a timer again restarts it from now and does not extend the old expiry.
    _timers[config.Key] = AddTicks(_clock.NowTicks(), duration);
}

void TimerContainer::RemoveTimer(const TimerConfig& config) {
    _timers.Remove(config.Key);
}

bool TimerContainer::IsTimerExpired(const TimerConfig& config, bool notExistsValue) const {
    const auto expiresAt = ExpiresAt(config.Key);
    // The expiry tick itself counts as expired: with an expiry of 1500, the timer still runs at
    // 1499 and is over at 1500. The entry stays in the map afterwards.
    return expiresAt ? _clock.NowTicks() >= *expiresAt : notExistsValue;
}

void TimerContainer::SetupFromDecoder(const ITimerContainerDecoder& decoder) {
    decoder.DecodeTimers(_timers);
}

void TimerContainer::Encode(IEncoder& encoder) const {
    encoder.Encode("Timers", _timers);
}

} // namespace wardwell
