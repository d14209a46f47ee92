#pragma once

#include "model/behaviours/behaviour.h"

namespace wardwell {

class IClock;
class IProcessor;
struct UnitGoalRestrictionConfig;
struct UnitGoalWaitTimeConfig;

/// How often a behaviour that waits for a condition looks at it again.
inline constexpr std::int64_t BehaviourPollInterval = 1000;

/// A behaviour that sets its own next time. It starts out due.
class ScheduledBehaviour : public IBehaviour {
public:
    std::int64_t NextTickAt() const final { return _nextTickAt; }

protected:
    explicit ScheduledBehaviour(const IClock& clock) : _clock(clock) {}

    bool IsDue() const;
    void TickAgainIn(std::int64_t delay);

private:
    const IClock& _clock;
    std::int64_t _nextTickAt = 0;
};

/// Waits until a restriction holds.
class RestrictionBehaviour final : public ScheduledBehaviour {
public:
    RestrictionBehaviour(const UnitGoalRestrictionConfig& goal, IProcessor& processor, const IClock& clock)
        : ScheduledBehaviour(clock), _goal(goal), _processor(processor) {}

    void Tick() override;

private:
    const UnitGoalRestrictionConfig& _goal;
    IProcessor& _processor;
};

/// Waits for a fixed time.
class WaitTimeBehaviour final : public ScheduledBehaviour {
public:
    WaitTimeBehaviour(const UnitGoalWaitTimeConfig& goal, const IClock& clock);

    void Tick() override;
};

} // namespace wardwell
