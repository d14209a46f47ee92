#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

/// Whether a staff member is hired.
class HasStaffCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a staff member is hired and assigned.
class StaffIsActiveMetaCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether the hospital has a director in office.
class HasAnyAssignedDirector final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
