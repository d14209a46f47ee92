/*
 * Script commands that act on units, either through their figures or on the model itself. Commands
 * for one figure share UnitViewCommand, which finds the view and leaves the action to Apply; the
 * command for a whole unit type does its own search.
 */
#include "world/commands/unit_view_commands.h"

#include "config/units/unit_configs.h"
#include "model/game/user_entity.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "world/views/units/unit_finder.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

VarPtr UnitViewCommand::Run(UnitEntity& unit, const Arguments& arguments) const {
    // Without a figure Apply is not called, and the script still gets its null value and goes on.
    if (auto* view = _units.TryFindUnit(unit.Id())) Apply(*view, arguments);
    return NullVar::Instance();
}

void ShowUnitIllnessWidgetCommand::Apply(UnitView& view, const Arguments& arguments) const {
    view.SetIllnessWidgetVisibilityForce(arguments.Boolean("visible"));
}

void UnitPlayAnimatorStateCommand::Apply(UnitView& view, const Arguments& arguments) const {
    view.PlayAnimatorState(arguments.String("state"));
}

void UnitPlayCurseVfxCommand::Apply(UnitView& view, const Arguments&) const {
    view.PlayCurseVfx();
}

VarPtr ShowUnitTypeIllnessWidgetCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const bool visible = arguments.Boolean("visible");
    const auto unitTypeId = arguments.String("unitTypeId");
    // The container may hold units that have no figure; the view is tested first and those are
    // passed over.
    for (const auto& [id, unit] : user.UnitContainer().Entities())
        if (auto* view = _units.TryFindUnit(id); view && unit->UnitType().Key == unitTypeId)
            view->SetIllnessWidgetVisibilityForce(visible);
    return NullVar::Instance();
}

VarPtr UnitCureIllnessCommand::Run(UnitEntity& unit, const Arguments&) const {
    // This changes the unit itself and needs no view, so it also works for a unit without a
    // figure.
    unit.SetIllness({});
    return NullVar::Instance();
}

} // namespace wardwell
