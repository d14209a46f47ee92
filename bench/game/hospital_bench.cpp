#include <benchmark/benchmark.h>

#include "../allocation_count.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/world/world_renderer.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"
#include "support/game/crowded_city.h"
#include "world/camera/camera_service.h"
#include "world/views/rooms/cabinet_view.h"
#include "world/views/rooms/room_service.h"
#include "world/views/units/unit_service.h"

namespace wardwell {
namespace {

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
