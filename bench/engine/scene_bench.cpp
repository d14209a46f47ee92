/*
 * Times frames of a scene whose objects do almost nothing, and counts the allocations made on this
 * thread meanwhile.
 */
#include <benchmark/benchmark.h>

#include "../allocation_count.h"
#include "engine/scene/scene.h"

namespace wardwell {
namespace {

class Sleeper final : public Component {
    void Start() override { StartRoutine(Sleep()); }
    Routine Sleep() {
        // At 1/60 s a frame, a wait spans about 300 frames.
        for (;;) co_await Seconds{5};
    }
};

/// The target is 0.3 ms and no allocation.
void IdleFrameOf3000Objects(benchmark::State& state) {
    Scene scene;
    // 300 parents with 9 children each make 3000 objects; only the parents run a routine.
    for (int group = 0; group < 300; ++group) {
        SceneObject& parent = scene.Create("Group");
        parent.Add<Sleeper>();
        for (int child = 0; child < 9; ++child) scene.Create("Child", &parent).Add<Component>();
    }
    const auto frame = [&] {
        scene.BeginFrame(1.f / 60);
        scene.UpdateComponents();
        scene.ResumeRoutines();
        scene.EndFrame();
    };
    // Keeps first-frame work out of the time and the count.
    frame();

    const std::size_t before = AllocationCount;
    for (auto _ : state) frame();
    const std::size_t made = AllocationCount - before;
    // A total over all iterations, not per frame.
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(IdleFrameOf3000Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wardwell
