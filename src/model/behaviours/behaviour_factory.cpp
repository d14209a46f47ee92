/*
 * Finds the behaviour for a goal by trying the goal's runtime type against one config type after
 * another. The first cast that succeeds builds its behaviour with just the services it needs; a
 * goal that matches none reaches the error at the end. Behaviours such as `RestrictionBehaviour`
 * keep a reference to the goal, so the config must outlive them.
 */
#include "model/behaviours/behaviour_factory.h"

#include "base/error.h"
#include "base/format.h"
#include "config/units/unit_configs.h"
#include "model/behaviours/spawn_behaviours.h"
#include "model/behaviours/visit_behaviours.h"
#include "model/behaviours/wait_behaviours.h"

namespace wardwell {

std::shared_ptr<IBehaviour> BehaviourFactory::Create(const IConfig* goal,
                                                     const std::shared_ptr<UnitEntity>& owner) const {
    if (const auto* restriction = dynamic_cast<const UnitGoalRestrictionConfig*>(goal))
        return std::make_shared<RestrictionBehaviour>(*restriction, _processor, _clock);
    if (const auto* room = dynamic_cast<const UnitGoalVisitRoomConfig*>(goal))
        return std::make_shared<VisitRoomBehaviour>(owner, *room, _clock, _wayPoints);
    if (const auto* wayPoint = dynamic_cast<const UnitGoalVisitWaypointConfig*>(goal))
        return std::make_shared<VisitWaypointBehaviour>(owner, *wayPoint, _clock);
    if (const auto* bySkill = dynamic_cast<const UnitGoalSpawnUnitsSkillConfig*>(goal))
        return std::make_shared<SpawnUnitsSkillBehaviour>(owner, *bySkill, _processor, _clock, _skills);
    if (const auto* byParameter = dynamic_cast<const UnitGoalSpawnUnitsParamConfig*>(goal))
        return std::make_shared<SpawnUnitsParamBehaviour>(owner, *byParameter, _processor, _clock, _parameters);
    // The owner is not passed on here: this bonus runs without a unit, and the units born are
    // found through `_units` and `_observers`.
    if (const auto* byCount = dynamic_cast<const UnitGoalSpawnAndWaitUnitsCountConfig*>(goal))
        return std::make_shared<SpawnUnitsCountAndWaitBehaviour>(*byCount, _processor, _clock, _units, _observers);
    if (const auto* wait = dynamic_cast<const UnitGoalWaitTimeConfig*>(goal))
        return std::make_shared<WaitTimeBehaviour>(*wait, _clock);
    // A null goal ends here too, since a cast of null gives null, and the message then must not
    // ask it for its name.
    throw Error(Format("Unknown goal type {0}", goal ? goal->ConfigName() : ""));
}

} // namespace wardwell
