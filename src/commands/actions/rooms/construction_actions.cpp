/*
 * Puts up construction frames, turns them into cabinets and speeds them up. Buying finds the
 * construction in the checker's current set by its frame, asks the checker, charges and adds the
 * frame as a room. Completing finds it by its first room and adds the cabinet. The speed-up
 * commands work on the last frame of the room container and do nothing if there is none.
 */
#include "commands/actions/rooms/construction_actions.h"

#include <memory>

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/places/construction_configs.h"
#include "config/rooms/cabinet_configs.h"
#include "model/game/user_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_factory_interface.h"
#include "model/rules/construction_checker.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

/// The position in the set of the first construction that passes the test.
template <class Test>
int FindConstruction(const ConstructionSetConfig& set, const IConfigManager& configManager, const std::string& roomId,
                     Test test) {
    // Counted along with the ids, because the checker takes a construction by its position: a
    // match on the third id gives 2, and the first of several matches wins.
    int index = 0;
    for (const auto& id : set.Constructions) {
        if (test(configManager.ConstructionTable().At(id))) return index;
        ++index;
    }
    // No match is an error, never an index outside the set.
    throw Error("BuyRoomCommand: No room found " + roomId);
}

/// The frame may have been completed while an ad ran, which is not worth failing for.
std::shared_ptr<FrameEntity> FindFrameToSpeedUp(const RoomContainer& rooms) {
    const auto frames = rooms.RoomsOf<FrameEntity>();
    if (!frames.empty()) return frames.back();
    Log::Error("no frame Error");
    return nullptr;
}

} // namespace

void BuyRoomCommand::Execute(const BuyRoomCommandDto& argument) {
    const auto& set = _checker.GetCurrentSet();
    const int index = FindConstruction(
        set, _configManager, argument.RoomId,
        [&](const ConstructionConfig& construction) { return construction.ConstructionFrame == argument.RoomId; });
    if (const auto result = _checker.CheckCanConstruct(set, index, true); result != ConstructionErrors::Success)
        throw Error(
            Format("BuyRoomCommand: checker failed with error {0}, roomId: {1}", ToString(result), argument.RoomId));

    const auto& frame = _configManager.ConstructionFrameTable().At(argument.RoomId);
    _user.Wallet().Change(_configManager.Constant().HardCurrencyId, -argument.Price);
    auto& rooms = _user.RoomContainer();
    rooms.AddRoom(_roomFactory.Create(rooms.GenerateNextInstanceId(), frame));
}

void CompleteFrameCommand::Execute(const CompleteFrameCommandDto& argument) {
    // The index is not needed; the call is made for its error when the current set does not hold
    // the room.
    FindConstruction(_checker.GetCurrentSet(), _configManager, argument.RoomId,
                     [&](const ConstructionConfig& construction) {
                         // front() on an empty list is undefined, so the emptiness test has to
                         // come first.
                         return !construction.Rooms.empty() && construction.Rooms.front() == argument.RoomId;
                     });
    const auto& cabinet = _configManager.CabinetTable().At(argument.RoomId);
    // The cabinet takes the instance id it is given, where BuyRoomCommand generates a new one for
    // the frame.
    _user.RoomContainer().AddRoom(_roomFactory.Create(argument.InstanceId, cabinet));
}

void SpeedUpFrameByGoldCommand::Execute(const BuyRoomCommandDto& argument) {
    const auto frame = FindFrameToSpeedUp(_user.RoomContainer());
    // Leaves before the payment, so a missing frame costs nothing.
    if (!frame) return;
    _user.Wallet().Change(_configManager.Constant().HardCurrencyId, -argument.Price);
    frame->AddBooster(FrameEntity::GoldBooster);
}

void SpeedUpFrameByAdsCommand::Execute(const BuyRoomCommandDto&) {
    if (const auto frame = FindFrameToSpeedUp(_rooms)) frame->AddBooster(FrameEntity::AdsBooster);
}

} // namespace wardwell
