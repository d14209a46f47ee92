/*
 * Lets a script call other scripts that are stored as rows of the bonus and restriction tables. A
 * command finds the row by its id, and RunNested passes the row's command and key to the token
 * processor of the current run. Restrictions are run for their value, bonuses for their effects.
 * An id that is not empty and not in its table is an error.
 */
#include "commands/vocabulary/logic/script_commands.h"

#include "base/format.h"
#include "base/numeric.h"
#include "commands/language/token_processor.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "model/scripting/execution_config.h"

namespace wardwell {
namespace {

/// Runs a bonus or a restriction as part of the current run, so that it sees the same contexts.
template <class Row>
VarPtr RunNested(const Row& row, const Arguments& arguments) {
    return arguments.Config().TokenProcessor().Execute(row.Command, row.Key, arguments.Config());
}

/// An empty id stands for a restriction that always holds.
VarPtr RunRestriction(const std::string& id, const IConfigManager& configManager, const Arguments& arguments) {
    // The empty id is answered before the lookup, which would otherwise report it as not found.
    if (id.empty()) return BooleanVar::Of(true);
    const auto* restriction = configManager.RestrictionTable().Find(id);
    if (!restriction) throw Error(Format("No restriction [{0}] found", id));
    return RunNested(*restriction, arguments);
}

} // namespace

VarPtr RestrictionCommand::Run(const Arguments& arguments) const {
    const auto id = arguments.String("restrictionId");
    const bool inverted = arguments.Boolean("invertRestriction");
    const bool holds = RunRestriction(id, _configManager, arguments)->AsBoolean();
    // A restriction that holds takes "command", or "elseCommand" when inverted. An empty id with
    // inversion therefore takes "elseCommand" every time.
    return arguments.EvaluateOptional(holds != inverted ? "command" : "elseCommand");
}

VarPtr ExecuteRestrictionCommand::Run(const Arguments& arguments) const {
    return RunRestriction(arguments.String("restrictionId"), _configManager, arguments);
}

VarPtr ExecuteBonusCommand::Run(const Arguments& arguments) const {
    const auto id = arguments.String("bonusId");
    const auto* bonus = _configManager.BonusTable().Find(id);
    if (!bonus) throw Error("ExecuteBonusCommand failed: no bonus [" + id + "] found");
    RunNested(*bonus, arguments);
    return NullVar::Instance();
}

VarPtr RepeatBonusCommand::Run(const Arguments& arguments) const {
    // All the checks come before the first run, so a missing id, an unknown bonus or a bad count
    // throws before the bonus has had any effect.
    if (!arguments.Has("bonusId")) throw ArgumentError("RepeatBonusCommand failed: key [bonusId] not exists");
    const auto id = arguments.String("bonusId");
    const auto* bonus = _configManager.BonusTable().Find(id);
    if (!bonus) throw ArgumentError("RepeatBonusCommand failed: no bonus [" + id + "] found");
    if (!arguments.Has("count")) throw ArgumentError("RepeatBonusCommand failed: [count] key not exists!");
    const auto count = arguments.Integer("count");
    if (count <= 0) throw ArgumentError("RepeatBonusCommand failed: [count] can not be less or equal 0!");

    // The row is looked up once and serves every round. If a round throws, the loop ends there and
    // the effects of earlier rounds are not undone here.
    for (auto left = CheckedCast<std::int32_t>(count); left > 0; --left) RunNested(*bonus, arguments);
    return NullVar::Instance();
}

} // namespace wardwell
