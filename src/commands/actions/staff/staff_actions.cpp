/*
 * Carries out the staff commands: placing a doctor in a room, choosing the active member of a
 * group, and naming the director. Each Execute first resolves the id through RequireHired,
 * directly or with a type check added, so a bad id throws before any staff member changes. The
 * container is only searched; the changes are made on the staff entities it holds.
 */
#include "commands/actions/staff/staff_actions.h"

#include <algorithm>

#include "base/format.h"
#include "config/configs.h"
#include "model/staff/staff_container.h"
#include "model/staff/staff_types.h"

namespace wardwell {
namespace {

// An empty id is an Error and an unknown one an ArgumentError, so the returned pointer is never
// null.
StaffPtr RequireHired(const StaffContainer& staff, const std::string& staffId, std::string_view action) {
    if (staffId.empty()) throw Error(Format("{0}: parameter staffId is null or empty!", action));
    auto member = staff.Find(staffId);
    if (!member) throw ArgumentError(Format("{0}: Staff [{1}] is not found in the container!", action, staffId));
    return member;
}

StaffPtr RequireHiredOfType(const StaffContainer& staff, const std::string& staffId, std::string_view type) {
    auto member = RequireHired(staff, staffId, "SetStaffCommand");
    if (member->Config().Type != type)
        throw ArgumentError(Format("SetStaffCommand: Staff [{0}] is not a {1} type!", staffId, type));
    return member;
}

} // namespace

void SetStaffToRoomCommand::Execute(const SetStaffToRoomCommandDto& argument) {
    const auto doctor = RequireHiredOfType(_staff, argument.StaffId, StaffTypes::Doctor);
    const auto& room = Required(argument.RoomConfig, "The room to place a doctor in");

    // Matched by the room's own key, so only a room that is keyed like its room type turns its doctor out.
    const auto holder = std::ranges::find(_staff.Staff(), room.Key, &StaffEntity::RoomTypeId);
    // The holder is turned out before the doctor is placed: when both are the same person, the
    // opposite order would clear the room just set.
    if (holder != _staff.Staff().end()) (*holder)->SetIntoRoom(nullptr);
    doctor->SetIntoRoom(&room);
}

void AssignStaffCommand::Execute(const AssignStaffCommandDto& argument) {
    const auto chosen = RequireHired(_staff, argument.StaffId, "AssignStaffCommand");
    const auto& type = chosen->Config().Type;
    if (type == StaffTypes::Doctor && chosen->RoomTypeId().empty()) {
        if (!argument.RoomConfig)
            throw ArgumentError("AssignStaffCommand: Staff Type is " + type + " and no room provided!");
        // The room must be set before the loop below, which compares each member's room with this
        // one.
        chosen->SetIntoRoom(argument.RoomConfig);
    }
    // With doctors A and B in one room, choosing B clears A's flag and sets B's; doctors in other
    // rooms and staff of other types keep theirs.
    for (const auto& member : _staff.Staff()) {
        if (member->Config().Type == type && member->RoomTypeId() == chosen->RoomTypeId())
            member->SetIsAssigned(member == chosen);
    }
}

void SetStaffAsDirectorCommand::Execute(const SetStaffAsDirectorCommandDto& argument) {
    const auto director = RequireHiredOfType(_staff, argument.StaffId, StaffTypes::Director);
    const auto predecessor = std::ranges::find_if(_staff.Staff(), &StaffEntity::IsDirector);
    // Clearing comes first, so naming the present director again still ends with the flag set.
    if (predecessor != _staff.Staff().end()) (*predecessor)->SetAsDirector(false);
    director->SetAsDirector(true);
}

} // namespace wardwell
