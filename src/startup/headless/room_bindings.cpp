/*
 * Maps the factory interfaces of the room model to their implementations, and binds the commands a
 * player gives to rooms. BindRooms covers the container, the factories and the checkers, while
 * BindRoomActions adds the commands and the handler. The parking factories are bound by BindUnits.
 */
#include "startup/headless/room_bindings.h"

#include "base/container.h"
#include "commands/actions/rooms/boost_actions.h"
#include "commands/actions/rooms/construction_actions.h"
#include "commands/actions/rooms/facility_actions.h"
#include "commands/actions/rooms/upgrade_actions.h"
#include "commands/actions/saving_command_handler.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_factory.h"
#include "model/rules/cabinet_checker.h"
#include "model/rules/construction_checker.h"
#include "model/rules/illness_helper.h"
#include "model/rules/location_checker.h"
#include "model/rules/reception_checker.h"

namespace wardwell {

void BindRooms(Container& container) {
    container.Bind<RoomContainer>();
    container.Bind<RoomFactory, IRoomFactory>();
    container.Bind<CabinetFactory, CabinetEntity::IFactory>();
    container.Bind<CabinetDeviceFactory, CabinetDevice::IFactory>();
    // This line decides which queues the cabinets get, as the interface names no concrete kind.
    // Another kind of line would be swapped in here.
    container.Bind<SimpleLineFactory, ICabinetQueue::IFactory>();
    container.Bind<FrameFactory, FrameEntity::IFactory>();
    container.Bind<ReceptionFactory, ReceptionEntity::IFactory>();
    container.Bind<DrugStoreFactory, DrugStoreEntity::IFactory>();
    container.BindEach<CabinetChecker, ReceptionChecker, ConstructionChecker, LocationChecker, IllnessHelper>();
}

void BindRoomActions(Container& container) {
    // These are bound as types, and neither BindCommands nor BindSpawning gives them a name in the
    // command table.
    container.BindEach<BuyRoomCommand, CompleteFrameCommand, SpeedUpFrameByGoldCommand, SpeedUpFrameByAdsCommand,
                       UpgradeCabinetTimerCommand, UpgradeCabinetDevicesCountCommand, UpgradeCabinetLevelCommand,
                       UpgradeParkingDevicesCountCommand, BuyRoomAtReceptionCommand, TakeIncomeDrugStoreCommand,
                       BoostCabinetCommand, BoostCabinetForPriceCommand>();
    container.Bind<CommandHandler, ICommandHandler>();
}

} // namespace wardwell
