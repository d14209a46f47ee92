/*
 * Turns a birth record into a unit: way point and configs are looked up, the factory builds the
 * unit, and only then does it join the container.
 */
#include "commands/spawning/unit_spawner.h"

#include "config/i_config_manager.h"
#include "config/units/unit_configs.h"
#include "model/units/unit_container.h"
#include "model/units/way_point_resolver.h"

namespace wardwell {

UnitPtr UnitSpawner::BornUnitInWaypoint(UnitContainer& units, const UnitBirth& birth) const {
    const auto wayPoint = _wayPoints.ResolveByName(birth.WayPointId).WayPointId();
    const auto id = units.GenerateNextInstanceId();
    const auto& unitType = _configManager.UnitTypeTable().At(birth.UnitTypeId.empty() ? "patient" : birth.UnitTypeId);
    const auto& goals = _configManager.UnitGoalTable();

    auto unit = _unitFactory.Create(id, {wayPoint, wayPoint, 0, birth.FinishAt}, unitType);
    unit->SetGoal(&goals.At(birth.GoalId));
    // With an empty id there is no table lookup, and the unit keeps the exit goal it was created
    // with.
    if (!birth.ExitGoalId.empty()) unit->SetExitGoal(&goals.At(birth.ExitGoalId));
    unit->SetIllness(birth.IllnessId);
    units.AddEntity(unit);
    return unit;
}

} // namespace wardwell
