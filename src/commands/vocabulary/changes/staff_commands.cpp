/*
 * Hires staff and decides who holds which post. Two flags carry the state, being director and
 * being assigned, and a member's room type tells which post the assignment is for.
 * SetStaffAsDirectorMetaCommand moves the director flag alone, AssignStaffMetaCommand the assigned
 * flag alone, and SetMostProfitableStaffAsDirector both at once. After naming a director by id, a
 * script therefore still has to assign them.
 */
#include "commands/vocabulary/changes/staff_commands.h"

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"
#include "model/staff/staff_types.h"

namespace wardwell {
namespace {

// A member is assigned to the office or to the room of its room type. A former director has lost the flag but may
// still be assigned, and then to no room, so the office is what it holds.
bool HoldsOffice(const StaffEntity& member) {
    return member.IsDirector() || member.RoomTypeId().empty();
}

/// Whether `member` gives up its post when `chosen`, who is a director or has a room by now, is assigned.
bool CompeteForOnePost(const StaffEntity& member, const StaffEntity& chosen) {
    // A director who also has a room type counts for the office, so choosing someone for that room
    // leaves the director's assignment alone.
    if (chosen.IsDirector()) return HoldsOffice(member);
    return !HoldsOffice(member) && member.RoomTypeId() == chosen.RoomTypeId();
}

void SetInOffice(StaffEntity& director, bool inOffice) {
    director.SetIsDirector(inOffice);
    director.SetIsAssigned(inOffice);
}

} // namespace

VarPtr AddStaffCommand::Run(UserEntity& user, const Arguments& arguments) const {
    user.StaffContainer().AddNewStaff(arguments.Row("staffId", _configManager.StaffTable()));
    return NullVar::Instance();
}

VarPtr SetStaffAsDirectorMetaCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& config = arguments.Row("staffId", _configManager.StaffTable());
    const auto refusal = "Can't set Staff [" + config.Key + "] as director: ";
    if (config.Type != StaffTypes::Director) throw Error(refusal + "Wrong staff type!");
    const auto chosen = user.StaffContainer().Find(config.Key);
    if (!chosen) throw Error(refusal + "Not bought!");

    // If the chosen member is director already, no flag is touched. Otherwise a single pass sets
    // the flag on them and clears it on everyone else.
    if (!chosen->IsDirector()) {
        for (const auto& member : user.StaffContainer().Staff()) member->SetIsDirector(member == chosen);
    }
    return NullVar::Instance();
}

VarPtr SetMostProfitableStaffAsDirector::Run(UserEntity& user, const Arguments&) const {
    StaffEntity* best = nullptr;
    std::int32_t bestOfflineTime = 0;
    for (const auto& member : user.StaffContainer().Staff()) {
        if (member->Config().Type != StaffTypes::Director) continue;
        const auto* boost = member->Config().Skills.First<StaffBoostOfflineTimeConfig>();
        if (!boost) continue;
        // Each candidate leaves office as it is met, because the winner is known only after the
        // loop. An incumbent who wins again gets both flags back there.
        SetInOffice(*member, false);
        // The strict comparison keeps the earlier member on a tie: with values 30, 60 and 60 the
        // second one wins. Testing for no best yet lets a first candidate win even with a value of
        // zero.
        if (!best || boost->Value > bestOfflineTime) {
            best = member.get();
            bestOfflineTime = boost->Value;
        }
    }
    if (best) SetInOffice(*best, true);
    return NullVar::Instance();
}

VarPtr AssignStaffMetaCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto staffId = arguments.String("staffId");
    const auto cabinet = user.RoomContainer().TryFindCabinetByCabinetType(arguments.String("cabinetTypeId"));
    const auto& config = _configManager.StaffTable().At(staffId);
    const auto chosen = user.StaffContainer().Find(config.Key);
    if (!chosen) throw Error("AssignStaffCommand: Staff [" + staffId + "] is not hired!");

    // This has to come before the loop below. A non-director without a room type would match
    // nobody in CompeteForOnePost, not even themselves, and would stay unassigned. A member who
    // has a room type keeps it, and the cabinet argument then plays no part.
    if (!chosen->IsDirector() && chosen->RoomTypeId().empty()) {
        if (!cabinet) throw Error("AssignStaffCommand: Staff Type is " + config.Type + " and no room provided!");
        chosen->SetIntoRoom(&cabinet->Config());
    }
    for (const auto& member : user.StaffContainer().Staff()) {
        // The chosen member competes with themselves, so the pass that unassigns the others also
        // assigns them.
        if (CompeteForOnePost(*member, *chosen)) member->SetIsAssigned(member == chosen);
    }
    return NullVar::Instance();
}

} // namespace wardwell
