#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

class UnitEntity;

/// Whether the unit has an illness.
class HasIllnessIdUnitContextCommand final : public Command<UnitEntity> {
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const override;
};

/// Whether the unit is of a type.
class IsUnitTypeUnitContextCommand final : public Command<UnitEntity> {
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const override;
};

/// Whether a unit of a type is about.
class HasActiveUnitTypeCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
