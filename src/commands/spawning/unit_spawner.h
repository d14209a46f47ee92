#pragma once

#include <cstdint>
#include <string>

#include "model/units/unit_entity.h"

namespace wardwell {

class UnitContainer;

/// Where and as what a unit is born.
struct UnitBirth {
    /// A way point's name.
    std::string WayPointId;
    std::string GoalId;
    /// Empty for a patient.
    std::string UnitTypeId{};
    /// Empty for none.
    std::string IllnessId{};
    /// Empty for the default exit goal.
    std::string ExitGoalId{};
    /// When the unit first acts.
    std::int64_t FinishAt = 0;
};

/// The one way in which units enter the game.
class UnitSpawner {
public:
    UnitSpawner(const IConfigManager& configManager, const IWayPointResolver& wayPoints,
                const UnitEntity::Factory& unitFactory)
        : _configManager(configManager), _wayPoints(wayPoints), _unitFactory(unitFactory) {}

    /// The unit is added last, so an unknown id leaves nothing behind.
    UnitPtr BornUnitInWaypoint(UnitContainer& units, const UnitBirth& birth) const;

private:
    const IConfigManager& _configManager;
    const IWayPointResolver& _wayPoints;
    const UnitEntity::Factory& _unitFactory;
};

} // namespace wardwell
