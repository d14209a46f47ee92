/*
 * Buys a reception's next room and pays out finished drug stores. Both commands find the room by
 * instance id, check its kind and state, settle with the wallet and then tell listeners. These
 * checks throw before the wallet is touched.
 */
#include "commands/actions/rooms/facility_actions.h"

#include <memory>

#include "base/error.h"
#include "base/format.h"
#include "commands/actions/rooms/room_lookup.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/player/trigger_service.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rules/reception_checker.h"
#include "model/wallet/wallet.h"

namespace wardwell {

void BuyRoomAtReceptionCommand::Execute(const BuyRoomAtReceptionCommandDto& argument) {
    // Unpacked by member order: the instance id comes first, then the index within the reception.
    const auto [id, index] = argument;
    auto& rooms = _user.RoomContainer();
    const auto room = rooms.Find(id);
    if (!room) throw Error(Format("BuyRoomAtReceptionCommand: No room found with id {0}", id));
    const auto& key = room->Config().Key;
    // The cast yields null for a room of another kind, which gets an error of its own with the
    // config key to look at.
    const auto reception = std::dynamic_pointer_cast<ReceptionEntity>(room);
    if (!reception)
        throw Error(Format("BuyRoomAtReceptionCommand: Room with id {0} is nor ReceptionEntity, check config key: {1}",
                           id, key));
    if (const auto result = _checker.CheckCanBuild(*reception, index); result != BuildErrors::Success)
        throw Error(
            Format("BuyRoomAtReceptionCommand: Checker error {0} for reception instance id {1}, config key: {2}, room "
                   "index: {3}",
                   ToString(result), id, key, index));

    // The cost is worked out while the rooms are still as the checker saw them, before the new one
    // is added.
    _user.Wallet().Pay(_checker.GetBuildingCost(*reception, index));
    rooms.AddRoom(_cabinetFactory.Create(rooms.GenerateNextInstanceId(), _checker.GetCabinet(*reception, index)));
    // The reception is announced as changed, not the new room.
    _notifications.Post<NotificationChanged>(*reception);
}

void TakeIncomeDrugStoreCommand::Execute(const TakeIncomeDrugStoreCommandDto& argument) {
    constexpr std::string_view name = "TakeIncomeDrugStoreCommand";
    const auto store =
        LookUpRoom<DrugStoreEntity>(_user.RoomContainer(), argument.DrugStoreId, {name, "Drug Store", "Drug Store"});
    if (!store->IsDone()) throw Error(Format("{0}: Check for done result failed: {1}", name, store->IsDone()));

    _user.Wallet().Receive(argument.TimeReward);
    _triggers.Trigger(store->Config().TakeIncomeTriggerIdRef(), argument.TimeReward.Amount);
    // Posted after the wallet is credited, so the restart that follows from it comes once the
    // income is paid out.
    _notifications.Post<NotificationDeviceProfit>(*store);
    _notifications.Post<NotificationChanged>(_user.Wallet());
}

} // namespace wardwell
