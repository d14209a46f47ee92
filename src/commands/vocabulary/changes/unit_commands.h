#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

class UnitEntity;

/// Gives the unit a new goal.
class SetGoalIdUnitContextCommand final : public ContentCommand<Command<UnitEntity>> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const override;
};

/// Takes the unit out of the game.
class SetUnitSuspendContextCommand final : public Command<UnitEntity> {
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const override;
};

/// Empties the lines and devices and removes every unit.
class ResetPatientsCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
