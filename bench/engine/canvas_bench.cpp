#include <benchmark/benchmark.h>

#include "engine/canvas/canvas_system.h"
#include "engine/graphics/render_target.h"
#include "support/engine/canvas_stage.h"
#include "support/engine/sample_window.h"

namespace wardwell {
namespace {

void WindowUpdate(benchmark::State& state) {
    CanvasStage stage({540, 960});
    ShowSampleWindow(stage);
    for (auto _ : state) stage.Runtime.Update(1.f / 60);
}
BENCHMARK(WindowUpdate)->Unit(benchmark::kMillisecond);

/// A window of 200 elements should take a handful of batches.
void WindowDraw(benchmark::State& state) {
    CanvasStage stage({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, true);
    ShowSampleWindow(stage);
    stage.Screen.Look();
    auto& canvases = stage.Services.Resolve<CanvasSystem>();
    for (auto _ : state) {
        canvases.Paint();
        canvases.Draw();
        // Reading a pixel waits for the drawing to finish.
        ReadPixels({1, 1});
    }
    state.counters["batches"] = static_cast<double>(canvases.LastBatchCount());
}
BENCHMARK(WindowDraw)
    ->Args({540, 960})
    ->Args({1080, 2340})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wardwell
