/*
 * Adds the real milliseconds since the last reading, times the multiplier, to a running total that
 * sets the game's ticks. Pause and Resume run the same Update as the frame hook, so the stopwatch
 * reacts at once. Update needs the hook, so nothing moves before Start or after Dispose.
 */
#include "app/clock/clock_service.h"

#include "base/format.h"
#include "base/numeric.h"
#include "model/game/game_entity.h"

namespace wardwell {

void ClockService::Start() {
    _stopwatch.Start();
    _ticksStartAt = _game.NowTicks();
    _hook = _hookFactory.Create([this] { Update(); }, "clockService");
}

void ClockService::Pause(const PauseReason& reason) {
    _pauseReasons.insert(&reason);
    Update();
}

void ClockService::Resume(const PauseReason& reason) {
    _pauseReasons.erase(&reason);
    Update();
}

void ClockService::SetMultiplier(std::int64_t multiplier) {
    if (multiplier < MinimumMultiplierValue)
        throw ArgumentError(Format("Multiplier can not be less than {0}!", MinimumMultiplierValue));
    _timeMultiplier = multiplier;
}

void ClockService::Update() {
    if (!_hook) return;
    if (IsPaused()) return _stopwatch.Stop();

    _stopwatch.Start();
    const auto reading = _stopwatch.ElapsedMilliseconds();
    // With a multiplier of 3, readings of 100 and then 116 add 48 ticks.
    const auto elapsed = reading - std::exchange(_lastReading, reading);
    _cumulative = CheckedAdd(_cumulative, CheckedMultiply(elapsed, _timeMultiplier));
    _game.SetTicks(CheckedAdd(_ticksStartAt, _cumulative));
}

} // namespace wardwell
