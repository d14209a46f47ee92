/*
 * Issues two commands in a fixed order: first the staff member's place, as room or director, then
 * the assignment, which gets the same room or null for a director.
 */
#include "app/util/staff_extensions.h"

#include "commands/actions/command_handler.h"
#include "config/rooms/cabinet_configs.h"
#include "model/rooms/cabinet_entity.h"

namespace wardwell {

void SetStaff(ICommandHandler& commandHandler, std::string_view staffId, const CabinetEntity* targetCabinet) {
    const IRoomConfig* room = targetCabinet ? &targetCabinet->Config() : nullptr;
    if (room)
        commandHandler.SetStaffToRoom(staffId, room);
    else
        commandHandler.SetStaffAsDirector(staffId);
    commandHandler.AssignStaff(staffId, room);
}

} // namespace wardwell
