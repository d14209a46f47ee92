/*
 * Changes units from a script: two commands act on the one unit that is their context, the third
 * on all units of a user.
 */
#include "commands/vocabulary/changes/unit_commands.h"

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"

namespace wardwell {

VarPtr SetGoalIdUnitContextCommand::Run(UnitEntity& unit, const Arguments& arguments) const {
    // The unit is given the address of the content row, not a goal built for it.
    unit.SetGoal(&arguments.Row("unitGoalId", _configManager.UnitGoalTable()));
    return NullVar::Instance();
}

VarPtr SetUnitSuspendContextCommand::Run(UnitEntity& unit, const Arguments&) const {
    unit.Suspend();
    return NullVar::Instance();
}

VarPtr ResetPatientsCommand::Run(UserEntity& user, const Arguments&) const {
    // The rooms themselves stay, unlike in ResetHospitalCommand.
    user.RoomContainer().ResetAllQueues();
    user.UnitContainer().SuspendAllEntities();
    return NullVar::Instance();
}

} // namespace wardwell
