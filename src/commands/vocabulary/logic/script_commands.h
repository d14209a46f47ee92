#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

/// Branches on a named restriction and gives the value of the branch.
class RestrictionCommand final : public ContentCommand<AnyContextCommand> {
    using ContentCommand::ContentCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// Gives the value of a named restriction.
class ExecuteRestrictionCommand final : public ContentCommand<AnyContextCommand> {
    using ContentCommand::ContentCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// Runs a named bonus.
class ExecuteBonusCommand final : public ContentCommand<AnyContextCommand> {
    using ContentCommand::ContentCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// Runs a named bonus a number of times.
class RepeatBonusCommand final : public ContentCommand<AnyContextCommand> {
    using ContentCommand::ContentCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

} // namespace wardwell
