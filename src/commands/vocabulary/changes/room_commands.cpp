/*
 * Changes the set of rooms a hospital holds. The add commands turn an id argument into a content
 * row, let a factory build the room from it and hand the result to the user's room container. The
 * other commands act on rooms that already stand in that container. A command that completes gives
 * the null value, so a script runs it for its effect alone.
 */
#include "commands/vocabulary/changes/room_commands.h"

#include "base/numeric.h"
#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"

namespace wardwell {
namespace {

// The instance id comes from the container that takes the room. The trailing arguments reach the
// factory unchanged, so one template serves a row alone as well as a row with a level.
template <class Factory, class... Blueprint>
void AddNewRoom(const UserEntity& user, const Factory& factory, const Blueprint&... blueprint) {
    auto& rooms = user.RoomContainer();
    rooms.AddRoom(factory.Create(rooms.GenerateNextInstanceId(), blueprint...));
}

} // namespace

VarPtr AddCabinetCommand::Run(UserEntity& user, const Arguments& arguments) const {
    AddNewRoom(user, _service, arguments.Row("cabinetId", _configManager.CabinetTable()));
    return NullVar::Instance();
}

VarPtr AddDrugStoreCommand::Run(UserEntity& user, const Arguments& arguments) const {
    AddNewRoom(user, _service, arguments.Row("drugStoreId", _configManager.DrugStoreTable()));
    return NullVar::Instance();
}

VarPtr AddParkingCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("parkingId");
    const auto level = arguments.Has("level") ? CheckedCast<std::int32_t>(arguments.Integer("level")) : 1;
    AddNewRoom(user, _service, _configManager.ParkingTable().At(id), level);
    return NullVar::Instance();
}

VarPtr AddReceptionCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& reception = arguments.Row("receptionId", _configManager.ReceptionTable());
    AddNewRoom(user, _receptionFactory, reception);
    // Just the front entry gets a cabinet: a row listing three desks adds two rooms, the reception
    // and one cabinet. An empty list adds the reception alone.
    if (const auto& desks = reception.RoomsList(); !desks.empty()) {
        AddNewRoom(user, _cabinetFactory, Required(desks.front()->CabinetIdRef(), "The cabinet of a reception room"));
    }
    return NullVar::Instance();
}

VarPtr RecalculateCabinetCommand::Run(UserEntity& user, const Arguments& arguments) const {
    for (const auto& cabinet : user.RoomContainer().FindAllCabinetsByType(arguments.String("cabinetTypeId"))) {
        cabinet->Recalculate();
    }
    return NullVar::Instance();
}

VarPtr RemoveCabinet::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("roomType");
    const auto* roomType = _configManager.RoomTypeTable().Find(id);
    // RemoveRoom takes the row itself, so an unknown id has to be caught before the call.
    if (!roomType) throw Error("Can't Find Room By Type: " + id);
    user.RoomContainer().RemoveRoom(roomType);
    return NullVar::Instance();
}

// ResetPatientsCommand suspends the units in the same way but keeps the rooms and resets their
// queues.
VarPtr ResetHospitalCommand::Run(UserEntity& user, const Arguments&) const {
    user.RoomContainer().RemoveAllRooms();
    user.UnitContainer().SuspendAllEntities();
    return NullVar::Instance();
}

} // namespace wardwell
