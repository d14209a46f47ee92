#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

/// Hires a staff member.
class AddStaffCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Names a hired director the one director, without assigning them.
class SetStaffAsDirectorMetaCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Puts the director with the longest offline time in office.
class SetMostProfitableStaffAsDirector final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Assigns a staff member, in place of whoever holds the same post.
class AssignStaffMetaCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
