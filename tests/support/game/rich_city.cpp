/*
 * Prepares a city with one more room for each of five departments and practically endless money,
 * then measures how long single frames take. The constructor plays the game for a while, so that
 * measuring starts from a city in motion. Both public measurements go through Frame and differ
 * only in whether the engine gets its idle time.
 */
#include "support/game/rich_city.h"

#include <chrono>

#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "model/game/game_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_factory_interface.h"
#include "model/scripting/processor.h"
#include "model/wallet/wallet.h"
#include "platform/frame_loop.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

RichCity::RichCity(bool graphics) : TestGame({.Graphics = graphics}) {
    Launch().SkipDialogs();
    const auto& configs = Get<IConfigManager>();
    Get<IProcessor>().Execute(&configs.BonusTable().At("move_to_city"));
    auto& rooms = Get<RoomContainer>();
    for (const char* key : {"xray_1", "dental_1", "heart_1", "surgery_1", "brain_1"})
        rooms.AddRoom(Get<IRoomFactory>().Create(rooms.GenerateNextInstanceId(), configs.CabinetTable().At(key)));
    // Far beyond a 64-bit integer, which ends near 9.2e18, hence the BigInteger.
    Get<Wallet>().Change("coins", BigInteger::FromDouble(1e30));
    // Comes after the bonus, the rooms and the coins, so one pass settles all of them before the
    // dialogs are skipped.
    Get<GameEntity>().FinalizeNextTick();
    Get<INotificationCenter>().FireAll();
    SkipDialogs();
    Play(std::chrono::seconds(30));
}

std::shared_ptr<CabinetEntity> RichCity::Checkup() const {
    // The constructor adds no checkup room, so this one has to come from the launched game or the
    // move to the city.
    return Get<RoomContainer>().TryFindCabinetByCabinetType("checkup");
}

void RichCity::OpenWindow() {
    Get<UIWindowsManager>().ShowWindowCabinet(Checkup());
    // Runs a frame so that the window has been through an update before the caller measures or
    // looks.
    Frames();
}

double RichCity::DrawnFrame() {
    return Frame(false);
}

double RichCity::PlayedFrame() {
    return Frame(true);
}

// Returns seconds of real time by a steady clock, which changes to the system's time cannot
// disturb.
double RichCity::Frame(bool idle) {
    const auto start = std::chrono::steady_clock::now();
    Frames();
    GetEngine().Draw();
    // The deadline counts from the start of the frame, so idle work is offered only what updating
    // and drawing have left of it.
    if (idle) GetEngine().Idle(start + FrameLoop::FrameTime);
    // A pixel can be read only once it has been drawn, so this brings graphics work that is still
    // queued into the measured time.
    ReadPixels({1, 1});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace wardwell
