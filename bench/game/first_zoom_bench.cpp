#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "platform/input_queue.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using Clock = std::chrono::steady_clock;

/// A game at 540 x 960 that has only been seen in the view that it starts with.
class FreshVillage : public TestGame {
public:
    FreshVillage() : TestGame({.Graphics = true}) {
        // Past the first patients, whose own first pictures would cost as much as a zoom.
        Launch().SkipDialogs();
        Play(std::chrono::seconds(20));
        for (int frame = 0; frame < 30; ++frame) DrawnFrame();
    }

    /// Wheels in to the closest view and back out to the farthest, and gives the slowest frame on the way.
    double WorstFrameOfAZoom() {
        double worst = 0;
        for (const float notches : {1.f, -1.f})
            for (int frame = 0; frame < 100; ++frame) {
                Outside().Input().Post(RawWheel{notches, 270, 480});
                worst = std::max(worst, DrawnFrame());
            }
        return worst;
    }

private:
    /// In seconds, until the picture is done.
    double DrawnFrame() {
        const auto start = Clock::now();
        Frames();
        GetEngine().Draw();
        ReadPixels({1, 1});
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

/// The slowest frame of the first zoom through every level of detail; the same zoom once more, with every level baked
/// already; and what the first one adds. The target is at most 5 ms more.
void FirstZoom(benchmark::State& state) {
    double first = 0, again = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshVillage village;
        state.ResumeTiming();
        const double worst = village.WorstFrameOfAZoom();
        state.SetIterationTime(worst);
        first += worst;
        again += village.WorstFrameOfAZoom();
    }
    const auto perRun = [&](double seconds) { return seconds * 1000 / static_cast<double>(state.iterations()); };
    state.counters["again_ms"] = perRun(again);
    state.counters["added_ms"] = perRun(first - again);
}
BENCHMARK(FirstZoom)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
} // namespace wardwell
