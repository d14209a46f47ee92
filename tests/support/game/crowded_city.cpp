/*
 * Brings a launched game to a steady, heavy load: it moves to the city, adds rooms with all their
 * devices, and simulates frames until the crowd is there. Later calls to Refill and Think keep up
 * that load, and bonuses from the config tables do both the move and the sending in of patients.
 */
#include "support/game/crowded_city.h"

#include "config/configs.h"
#include "config/i_config_manager.h"
#include "engine/runtime/engine.h"
#include "model/game/game_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_factory_interface.h"
#include "model/scripting/processor.h"
#include "model/units/unit_container.h"

namespace wardwell {

CrowdedCity::CrowdedCity(bool graphics, std::uint64_t seed) : TestGame({.Graphics = graphics, .Seed = seed}) {
    Launch().SkipDialogs();
    RunBonus("move_to_city");
    for (const char* key :
         {"checkup_3", "xray_3", "dental_3", "heart_3", "surgery_3", "brain_3", "reception_desk_2", "reception_desk_3"})
        Build(key);
    // Build does not fire notifications as RunBonus does, so one call here serves all eight rooms.
    Get<INotificationCenter>().FireAll();
    SkipDialogs();
    // Runs at least 1800 frames, which are 30 seconds at 60 a second, even when the crowd is
    // complete sooner, and goes on past that until it is.
    for (int frame = 0; frame < 30 * 60 || Get<UnitContainer>().Entities().size() < CrowdSize; ++frame) {
        // Every third frame offers one bonus, up to 20 for each second of the game, so patients
        // come in gradually.
        if (frame % 3 == 0) Refill();
        Think();
    }
}

void CrowdedCity::Refill() {
    // Adds at most one bonus for each call and nothing at full size, so it has to be called again
    // and again to make up for patients who leave.
    if (Get<UnitContainer>().Entities().size() < CrowdSize) RunBonus("walk_in");
}

void CrowdedCity::Think(int framesPerSecond) {
    // The division cuts off the fraction, and the added microsecond makes up for it: at 60 frames
    // this is 16666 + 1 = 16667, just above the true 16666.67, so the clock does not fall behind
    // the time given to the engine. The rate must not be 0.
    Outside().Advance(std::chrono::microseconds(1'000'000 / framesPerSecond + 1));
    GetEngine().Update(1.f / static_cast<float>(framesPerSecond));
}

void CrowdedCity::RunBonus(std::string_view key) {
    Get<IProcessor>().Execute(&Get<IConfigManager>().BonusTable().At(key));
    Get<GameEntity>().FinalizeNextTick();
    Get<INotificationCenter>().FireAll();
}

void CrowdedCity::Build(std::string_view key) {
    auto& rooms = Get<RoomContainer>();
    const auto room =
        Get<IRoomFactory>().Create(rooms.GenerateNextInstanceId(), Get<IConfigManager>().CabinetTable().At(key));
    // The cast throws for a room that is not a cabinet. Devices are added up to the number that
    // the type lists before the room joins the others, so it is never among them half equipped.
    auto& cabinet = dynamic_cast<CabinetEntity&>(*room);
    while (cabinet.Devices().size() < cabinet.Type().Devices.size()) cabinet.CreateAndAddDevice();
    rooms.AddRoom(room);
}

} // namespace wardwell
