/*
 * Keeps the time of the next tick for behaviours that wait, either polling a restriction or
 * letting a fixed time pass.
 */
#include "model/behaviours/wait_behaviours.h"

#include "config/units/unit_configs.h"
#include "model/clock/clock.h"
#include "model/scripting/processor.h"

namespace wardwell {

bool ScheduledBehaviour::IsDue() const {
    return _clock.NowTicks() >= _nextTickAt;
}

// Counts from now, not from the time that was due, so a late tick moves the later ones back.
void ScheduledBehaviour::TickAgainIn(std::int64_t delay) {
    _nextTickAt = AddTicks(_clock.NowTicks(), delay);
}

void RestrictionBehaviour::Tick() {
    if (_processor.TryExecute(_goal.RestrictionIdRef()))
        Complete();
    else
        TickAgainIn(BehaviourPollInterval);
}

WaitTimeBehaviour::WaitTimeBehaviour(const UnitGoalWaitTimeConfig& goal, const IClock& clock)
    : ScheduledBehaviour(clock) {
    // The wait runs from construction, not from the first tick.
    TickAgainIn(goal.WaitTime);
}

void WaitTimeBehaviour::Tick() {
    if (IsDue()) Complete();
}

} // namespace wardwell
