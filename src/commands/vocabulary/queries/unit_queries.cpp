/*
 * Compares illness and type ids for units. Two commands run on the unit they are given, while the
 * third searches all entries of the user's unit container.
 */
#include "commands/vocabulary/queries/unit_queries.h"

#include <algorithm>

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"

namespace wardwell {

VarPtr HasIllnessIdUnitContextCommand::Run(UnitEntity& unit, const Arguments& arguments) const {
    const auto illnessId = arguments.String("illnessId");
    return BooleanVar::Of(unit.IllnessId() == illnessId);
}

VarPtr IsUnitTypeUnitContextCommand::Run(UnitEntity& unit, const Arguments& arguments) const {
    return BooleanVar::Of(unit.UnitType().Key == arguments.String("unitTypeId"));
}

VarPtr HasActiveUnitTypeCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto unitTypeId = arguments.String("unitTypeId");
    // An entry is a pair with the unit as its second part. With no entries, any_of gives false.
    const auto isOfType = [&](const auto& entry) { return entry.second->UnitType().Key == unitTypeId; };
    return BooleanVar::Of(std::ranges::any_of(user.UnitContainer().Entities(), isOfType));
}

} // namespace wardwell
