/*
 * Answers questions about the player's rooms by looking through the user's room container and
 * wrapping what is found in a script value. Queries for a single figure go through FigureOf, which
 * turns a missing room into the null value, while the yes-or-no queries answer false and the
 * highest cabinet level answers 0. The lookups by name share NamedCabinet and NamedRoomIs, so the
 * argument names they read are fixed there for all their callers.
 */
#include "commands/vocabulary/queries/room_queries.h"

#include <algorithm>
#include <functional>

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/cabinet_queue.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"

namespace wardwell {
namespace {

/// A figure of a room, or the null value when the player has no such room.
template <class Room, class Figure>
VarPtr FigureOf(const std::shared_ptr<Room>& room, Figure figure) {
    // A member function pointer and a lambda both work as the figure, because std::invoke calls
    // either on the room. The null value keeps "no such room" apart from a real figure of 0.
    return room ? IntegerVar::Of(std::invoke(figure, *room)) : NullVar::Instance();
}

// May come back empty; the callers hand the result straight to FigureOf, which makes that check.
std::shared_ptr<CabinetEntity> NamedCabinet(const UserEntity& user, const Arguments& arguments) {
    return user.RoomContainer().TryFindCabinetByCabinetType(arguments.String("cabinetTypeId"));
}

template <class Room>
VarPtr NamedRoomIs(const UserEntity& user, const Arguments& arguments) {
    // Both callers read the id from "frameId", the cabinet test included.
    const auto room = user.RoomContainer().TryFindRoomByRoomType(arguments.String("frameId"));
    // A dynamic_cast of a null pointer gives null, so a missing room answers false without a check
    // of its own.
    return BooleanVar::Of(dynamic_cast<const Room*>(room.get()) != nullptr);
}

} // namespace

VarPtr GetCabinetLevelCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto cabinetTypeId = arguments.String("cabinetTypeId");
    // Starting from 0 gives the answer for a player without such a cabinet. With levels 4, 12 and
    // 7 the result is 12.
    int highest = 0;
    for (const auto& cabinet : user.RoomContainer().FindAllCabinetsByType(cabinetTypeId)) {
        highest = std::max(highest, cabinet->AbsoluteLevel());
    }
    return IntegerVar::Of(highest);
}

VarPtr GetCabinetDeviceCountCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return FigureOf(NamedCabinet(user, arguments), &CabinetEntity::DevicesCount);
}

VarPtr GetCabinetTimerLevelCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return FigureOf(NamedCabinet(user, arguments), &CabinetEntity::TimerUpgradeLevel);
}

VarPtr GetCabinetLineCountCommand::Run(UserEntity& user, const Arguments& arguments) const {
    // The count lies behind the cabinet's queue, two calls away, so one member pointer cannot
    // reach it and a lambda is passed.
    return FigureOf(NamedCabinet(user, arguments),
                    [](const CabinetEntity& cabinet) { return cabinet.CabinetQueue().WaitingCount(); });
}

VarPtr GetParkingLevelCommand::Run(UserEntity& user, const Arguments&) const {
    return FigureOf(user.RoomContainer().FindFirst<ParkingEntity>(), &ParkingEntity::Level);
}

VarPtr GetParkingCarsCountCommand::Run(UserEntity& user, const Arguments&) const {
    return FigureOf(user.RoomContainer().FindFirst<ParkingEntity>(), &ParkingEntity::GetCurrentUsedCarDevicesCount);
}

VarPtr HasRoomCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto roomTypeId = arguments.String("roomTypeId");
    const auto isOfType = [&](const RoomPtr& room) { return room->Config().RoomTypeId == roomTypeId; };
    const auto isOrHolds = [&](const RoomPtr& room) {
        // Null for a room that is no IHasSubRooms, hence the test of the pointer below. Sub-rooms
        // are matched with isOfType alone, so the search goes just one level down.
        const auto* parent = dynamic_cast<const IHasSubRooms*>(room.get());
        return isOfType(room) || (parent && std::ranges::any_of(parent->SubRooms(), isOfType));
    };
    return BooleanVar::Of(std::ranges::any_of(user.RoomContainer().Rooms(), isOrHolds));
}

VarPtr IsCabinetCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return NamedRoomIs<CabinetEntity>(user, arguments);
}

VarPtr IsFrameCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return NamedRoomIs<FrameEntity>(user, arguments);
}

VarPtr IsDrugStoreProgressCompleteCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("drugStoreId");
    for (const auto& store : user.RoomContainer().RoomsOf<DrugStoreEntity>()) {
        // The first store with this key decides, and the loop ends there.
        if (store->Config().Key == id) return BooleanVar::Of(store->IsDone());
    }
    // An unknown id gives the same answer as a store that is not done.
    return BooleanVar::Of(false);
}

} // namespace wardwell
