/*
 * Runs a goal's spawning bonus once a tick, counts down what is still needed, and sets the next
 * tick through `TickAgainIn`. The skill and parameter variants differ only in where the count
 * comes from, which their constructors read once and pass to the shared base. The variant that
 * waits runs its bonus without an owner, collects the units born, and then polls them until all
 * are suspended. No `Tick` here asks whether it is due, so the caller must keep to `NextTickAt`.
 */
#include "model/behaviours/spawn_behaviours.h"

#include <algorithm>

#include "base/error.h"
#include "config/units/unit_configs.h"
#include "model/notifications/notification_observers.h"
#include "model/player/parameter_container.h"
#include "model/scripting/processor.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"

namespace wardwell {

SpawnUnitsBehaviour::SpawnUnitsBehaviour(const UnitPtr& owner, const IUnitGoalSpawnConfig& goal, IProcessor& processor,
                                         const IClock& clock, BigInteger count)
    : ScheduledBehaviour(clock),
      _owner(owner),
      _goal(goal),
      _processor(processor),
      _spawnedUnitsNeed(std::move(count)) {}

void SpawnUnitsBehaviour::Tick() {
    // Checked before spawning, so a count of zero or less completes on the first tick without a
    // spawn. With a count of 3, three ticks spawn and the fourth completes, one interval after the
    // last spawn. The owner is not needed for that last tick.
    if (_spawnedUnitsNeed <= 0) return Complete();

    const auto owner = _owner.lock();
    _processor.TryExecuteWith(_goal.SpawnUnitBonusIdRef(), ContextNames::Unit,
                              Required(owner, "The owner of a behaviour"));
    _spawnedUnitsNeed -= 1;
    TickAgainIn(_goal.SpawnInterval);
}

SpawnUnitsSkillBehaviour::SpawnUnitsSkillBehaviour(const UnitPtr& owner, const UnitGoalSpawnUnitsSkillConfig& goal,
                                                   IProcessor& processor, const IClock& clock,
                                                   const ISkillResolver& skills)
    : SpawnUnitsBehaviour(owner, goal, processor, clock, skills.GetSkill(goal.SpawnAmountSkillId)) {}

SpawnUnitsParamBehaviour::SpawnUnitsParamBehaviour(const UnitPtr& owner, const UnitGoalSpawnUnitsParamConfig& goal,
                                                   IProcessor& processor, const IClock& clock,
                                                   const ParameterContainer& parameters)
    : SpawnUnitsBehaviour(owner, goal, processor, clock, parameters.GetParameterValue(goal.SpawnAmountParamIdRef())) {}

SpawnUnitsCountAndWaitBehaviour::SpawnUnitsCountAndWaitBehaviour(const UnitGoalSpawnAndWaitUnitsCountConfig& goal,
                                                                 IProcessor& processor, const IClock& clock,
                                                                 const UnitContainer& units,
                                                                 INotificationObserver& observers)
    : ScheduledBehaviour(clock),
      _goal(goal),
      _processor(processor),
      _units(units),
      _observers(observers),
      _spawnedUnitsNeed(goal.SpawnAmount) {}

void SpawnUnitsCountAndWaitBehaviour::Tick() {
    if (_spawnedUnitsNeed > 0)
        SpawnUnit();
    else
        WaitForUnitsSuspended();
    // Reads the count after the spawn, so the last spawn is already followed by the poll interval.
    // With an amount of 2, the first tick is followed by `SpawnInterval`, the second by
    // `BehaviourPollInterval`, and the third is the first to look at the units.
    TickAgainIn(_spawnedUnitsNeed > 0 ? _goal.SpawnInterval : BehaviourPollInterval);
}

void SpawnUnitsCountAndWaitBehaviour::SpawnUnit() {
    // Has to exist before the bonus runs, so that it can pick up the id of the unit born
    // meanwhile.
    NotificationObserverBornUnit born(_observers);
    _processor.TryExecute(_goal.SpawnUnitBonusIdRef());
    --_spawnedUnitsNeed;
    // A spawn whose unit is not found still counts as done; it is just not waited for.
    if (auto unit = _units.Find(born.UnitId())) _spawnedUnits.push_back(std::move(unit));
}

void SpawnUnitsCountAndWaitBehaviour::WaitForUnitsSuspended() {
    // With no units collected this holds at once. The shared pointers keep the units alive, so
    // they can be asked even after their container has dropped them.
    if (std::ranges::all_of(_spawnedUnits, &UnitEntity::IsSuspended)) Complete();
}

} // namespace wardwell
