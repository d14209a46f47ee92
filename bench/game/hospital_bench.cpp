#include <benchmark/benchmark.h>

#include "../allocation_count.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/world/world_renderer.h"
#include "model/game/game_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rooms/room_factory_interface.h"
#include "model/scripting/processor.h"
#include "model/units/unit_container.h"
#include "support/game/test_game.h"
#include "world/camera/camera_service.h"
#include "world/views/rooms/cabinet_view.h"
#include "world/views/rooms/room_service.h"
#include "world/views/units/unit_service.h"

namespace wardwell {
namespace {

constexpr std::size_t CrowdSize = 150;

/// The city with every department at its last tier, and patients sent in until there is a crowd.
class CrowdedCity : public TestGame {
public:
    explicit CrowdedCity(bool graphics = false) : TestGame({.Graphics = graphics}) {
        Launch().SkipDialogs();
        RunBonus("move_to_city");
        for (const char* key : {"checkup_3", "xray_3", "dental_3", "heart_3", "surgery_3", "brain_3",
                                "reception_desk_2", "reception_desk_3"})
            Build(key);
        Get<INotificationCenter>().FireAll();
        SkipDialogs();
        for (int frame = 0; frame < 30 * 60 || Get<UnitContainer>().Entities().size() < CrowdSize; ++frame) {
            if (frame % 3 == 0) Refill();
            Think();
        }
    }

    void Refill() {
        if (Get<UnitContainer>().Entities().size() < CrowdSize) RunBonus("walk_in");
    }

    /// A frame without its drawing.
    void Think() {
        Outside().Advance(std::chrono::microseconds(16667));
        GetEngine().Update(1.f / 60);
    }

private:
    void RunBonus(std::string_view key) {
        Get<IProcessor>().Execute(&Get<IConfigManager>().BonusTable().At(key));
        Get<GameEntity>().FinalizeNextTick();
        Get<INotificationCenter>().FireAll();
    }

    void Build(std::string_view key) {
        auto& rooms = Get<RoomContainer>();
        const auto room =
            Get<IRoomFactory>().Create(rooms.GenerateNextInstanceId(), Get<IConfigManager>().CabinetTable().At(key));
        auto& cabinet = dynamic_cast<CabinetEntity&>(*room);
        while (cabinet.Devices().size() < cabinet.Type().Devices.size()) cabinet.CreateAndAddDevice();
        rooms.AddRoom(room);
    }
};

/// The target is 1 ms.
void LogicOfAFrame(benchmark::State& state) {
    CrowdedCity city;
    for (auto _ : state) {
        city.Refill();
        city.Think();
    }
    state.counters["units"] = static_cast<double>(city.Get<UnitContainer>().Entities().size());
}
BENCHMARK(LogicOfAFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The steady state: whoever arrived, lay down or was cured in the frame has been dealt with. The target is no
/// allocation.
void SyncOfUnitsAndDevices(benchmark::State& state) {
    CrowdedCity city;
    auto& units = city.Get<UnitService>();
    std::vector<CabinetView*> cabinets;
    for (const auto& room : city.Get<RoomContainer>().Rooms())
        if (auto* view = city.Get<RoomService>().GetRoomInstanceById(room->InstanceId())->Get<CabinetView>())
            cabinets.push_back(view);

    const auto sync = [&] {
        units.UpdateFrame();
        for (auto* cabinet : cabinets) cabinet->SyncDevices();
    };
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Refill();
        city.Think();
        sync();
        state.ResumeTiming();

        const std::size_t before = AllocationCount;
        sync();
        allocations += AllocationCount - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(SyncOfUnitsAndDevices)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The target is 33 ms at 540 x 960 without a graphics device, at any zoom.
void DrawingOfAFrame(benchmark::State& state) {
    CrowdedCity city(true);
    city.Get<CameraService>().JumpToTarget("reception", state.range(0));
    const auto frame = [&] {
        city.Refill();
        city.Think();
        city.GetEngine().Draw();
        // Reading a pixel waits for the drawing to finish.
        ReadPixels({1, 1});
    };
    frame();
    for (auto _ : state) frame();

    const WorldDrawCounts& counts = city.Get<WorldRenderer>().Counts();
    state.counters["triangles"] = static_cast<double>(counts.Triangles);
    state.counters["draws"] = static_cast<double>(counts.DrawCalls);
}
BENCHMARK(DrawingOfAFrame)->Arg(8)->Arg(18)->Arg(36)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace wardwell
