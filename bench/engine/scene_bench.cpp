#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/scene/scene.h"

namespace {

std::size_t allocations = 0;

} // namespace

// Counted, to show that an idle frame allocates nothing.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace wardwell {
namespace {

class Sleeper final : public Component {
    void Start() override { StartRoutine(Sleep()); }
    Routine Sleep() {
        for (;;) co_await Seconds{5};
    }
};

/// The target is 0.3 ms and no allocation.
void IdleFrameOf3000Objects(benchmark::State& state) {
    Scene scene;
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
    frame();

    const std::size_t before = allocations;
    for (auto _ : state) frame();
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(IdleFrameOf3000Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wardwell
