#pragma once

#include <memory>
#include <vector>

#include "base/big_integer.h"
#include "model/behaviours/wait_behaviours.h"

namespace wardwell {

class INotificationObserver;
class ISkillResolver;
class ParameterContainer;
class UnitContainer;
struct IUnitGoalSpawnConfig;
struct UnitGoalSpawnAndWaitUnitsCountConfig;
struct UnitGoalSpawnUnitsParamConfig;
struct UnitGoalSpawnUnitsSkillConfig;

/// Runs a spawning bonus on its owner once an interval, as many times as was fixed when the goal began.
class SpawnUnitsBehaviour : public ScheduledBehaviour {
public:
    void Tick() final;

protected:
    SpawnUnitsBehaviour(const std::shared_ptr<UnitEntity>& owner, const IUnitGoalSpawnConfig& goal,
                        IProcessor& processor, const IClock& clock, BigInteger count);

private:
    std::weak_ptr<UnitEntity> _owner;
    const IUnitGoalSpawnConfig& _goal;
    IProcessor& _processor;
    BigInteger _spawnedUnitsNeed;
};

/// Spawns as many times as a skill says.
class SpawnUnitsSkillBehaviour final : public SpawnUnitsBehaviour {
public:
    SpawnUnitsSkillBehaviour(const std::shared_ptr<UnitEntity>& owner, const UnitGoalSpawnUnitsSkillConfig& goal,
                             IProcessor& processor, const IClock& clock, const ISkillResolver& skills);
};

/// Spawns as many times as a parameter says.
class SpawnUnitsParamBehaviour final : public SpawnUnitsBehaviour {
public:
    SpawnUnitsParamBehaviour(const std::shared_ptr<UnitEntity>& owner, const UnitGoalSpawnUnitsParamConfig& goal,
                             IProcessor& processor, const IClock& clock, const ParameterContainer& parameters);
};

/// Spawns a fixed number of times, then waits until every unit whose birth was announced has left.
class SpawnUnitsCountAndWaitBehaviour final : public ScheduledBehaviour {
public:
    SpawnUnitsCountAndWaitBehaviour(const UnitGoalSpawnAndWaitUnitsCountConfig& goal, IProcessor& processor,
                                    const IClock& clock, const UnitContainer& units, INotificationObserver& observers);

    void Tick() override;

private:
    void SpawnUnit();
    void WaitForUnitsSuspended();

    const UnitGoalSpawnAndWaitUnitsCountConfig& _goal;
    IProcessor& _processor;
    const UnitContainer& _units;
    INotificationObserver& _observers;
    std::int64_t _spawnedUnitsNeed;
    std::vector<std::shared_ptr<UnitEntity>> _spawnedUnits;
};

} // namespace wardwell
