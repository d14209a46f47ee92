/*
 * Answers whether staff are hired, assigned or in the director's office. The two queries about one
 * member first turn "staffId" into a row of the staff table, then look for that row's key in the
 * user's staff container.
 */
#include "commands/vocabulary/queries/staff_queries.h"

#include <algorithm>

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/staff/staff_container.h"
#include "model/staff/staff_types.h"

namespace wardwell {

VarPtr HasStaffCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& staff = arguments.Row("staffId", _configManager.StaffTable());
    return BooleanVar::Of(user.StaffContainer().Find(staff.Key) != nullptr);
}

VarPtr StaffIsActiveMetaCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto member = user.StaffContainer().Find(arguments.Row("staffId", _configManager.StaffTable()).Key);
    // The null test must come first, as Find gives null for a member who is not hired.
    return BooleanVar::Of(member && member->IsAssigned());
}

VarPtr HasAnyAssignedDirector::Run(UserEntity& user, const Arguments&) const {
    const auto isInOffice = [](const StaffPtr& member) {
        // The configured type alone is not enough: the member must also act as director and be
        // assigned.
        return member->Config().Type == StaffTypes::Director && member->IsDirector() && member->IsAssigned();
    };
    return BooleanVar::Of(std::ranges::any_of(user.StaffContainer().Staff(), isInOffice));
}

} // namespace wardwell
