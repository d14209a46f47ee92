#include <benchmark/benchmark.h>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/graphics/render_target.h"
#include "engine/templates/instantiator.h"
#include "engine/world/world_renderer.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

/// Twelve furnished rooms and 150 walking figures at 540 x 960; the argument is the camera's size, and at 36 all of
/// them are in view. The target is 33 ms without a graphics processor.
void CrowdedBuilding(benchmark::State& state) {
    WorldStage stage(true);
    stage.Show(Format(R"({{"at": [7, 0, 10], "turn": [40, 45, 0], "Camera": {0}}})", state.range(0)));
    stage.Show(R"({"Model": {"shapes": [
        {"repeat": 4, "step": [0, 0, 7], "shapes": [{"use": "Room", "repeat": 3, "step": [7, 0, 0]}]}]}})");
    for (int index = 0; index < 150; ++index) {
        auto& walker = stage.Services.Resolve<Instantiator>().Instantiate<Animator>("Figure");
        walker.Object().SetPosition(Vec3(index % 10 * 2 - 2, 0, index / 10 * 1.8f - 2));
        walker.SetFloat("Speed", 1);
        walker.SetFloat("CycleOffset", static_cast<float>(index) * 0.13f);
    }

    const auto frame = [&] {
        stage.Screen.Frames();
        stage.Runtime.Draw();
        // Reading a pixel waits until the picture is done.
        ReadPixels({1, 1});
    };
    frame();
    for (auto _ : state) frame();

    const WorldDrawCounts& counts = stage.Services.Resolve<WorldRenderer>().Counts();
    state.counters["triangles"] = static_cast<double>(counts.Triangles);
    state.counters["draws"] = static_cast<double>(counts.DrawCalls);
}
BENCHMARK(CrowdedBuilding)->Arg(5)->Arg(12)->Arg(20)->Arg(36)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace wardwell
