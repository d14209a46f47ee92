/*
 * Steers scripts by choosing which arguments get evaluated; the effects of an item or branch that
 * is not reached do not happen. AndCommand and OrCommand share one search that stops at the first
 * deciding item.
 */
#include "commands/vocabulary/logic/flow_commands.h"

#include "model/scripting/execution_config.h"

namespace wardwell {
namespace {

/// Evaluates the items until one has the wanted truth. Empty entries are passed over.
bool SomeItemIs(bool wanted, const Arguments& arguments) {
    for (const auto& item : arguments.List("items")) {
        if (item && arguments.EvaluateEntry(item)->AsBoolean() == wanted) return true;
    }
    return false;
}

} // namespace

VarPtr AllCommand::Run(const Arguments& arguments) const {
    for (const auto& item : arguments.List("items")) arguments.EvaluateEntry(item);
    return NullVar::Instance();
}

VarPtr IfCommand::Run(const Arguments& arguments) const {
    // The value of the branch is dropped, whereas RestrictionCommand passes it on.
    arguments.EvaluateOptional(arguments.Boolean("condition") ? "command" : "elseCommand");
    return NullVar::Instance();
}

VarPtr AndCommand::Run(const Arguments& arguments) const {
    // All items hold when none is false. An empty list thus gives true here and false in
    // OrCommand.
    return BooleanVar::Of(!SomeItemIs(false, arguments));
}

VarPtr OrCommand::Run(const Arguments& arguments) const {
    return BooleanVar::Of(SomeItemIs(true, arguments));
}

VarPtr HasContextCommand::Run(const Arguments& arguments) const {
    return BooleanVar::Of(arguments.Config().FindContext(arguments.String("contextName")) != nullptr);
}

} // namespace wardwell
