#include <benchmark/benchmark.h>

#include <algorithm>

#include "commands/actions/command_handler.h"
#include "model/rooms/cabinet_entity.h"
#include "support/game/rich_city.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

/// The target is 16 ms after the first time.
void OpeningTheCabinetWindow(benchmark::State& state) {
    RichCity city;
    city.OpenWindow();
    for (auto _ : state) {
        state.PauseTiming();
        city.Get<UIWindowsManager>().CloseAllWindows();
        city.Frames();
        state.ResumeTiming();
        city.OpenWindow();
    }
}
BENCHMARK(OpeningTheCabinetWindow)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The slowest of the frames that show the window again, while it eases in and its preview appears; and, for
/// comparison, a frame with the window open.
void ReopeningTheCabinetWindow(benchmark::State& state) {
    RichCity city(true);
    const auto openAndShow = [&] {
        city.Get<UIWindowsManager>().ShowWindowCabinet(city.Checkup());
        double worst = 0;
        for (int frame = 0; frame < 30; ++frame) worst = std::max(worst, city.DrawnFrame());
        return worst;
    };
    openAndShow();
    double open = 0;
    for (auto _ : state) {
        city.Get<UIWindowsManager>().CloseAllWindows();
        for (int frame = 0; frame < 30; ++frame) city.DrawnFrame();
        state.SetIterationTime(openAndShow());
        open += city.DrawnFrame();
    }
    state.counters["open_ms"] = open * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(ReopeningTheCabinetWindow)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();

/// With the window open, through two tier-ups. The target is 2 ms.
void AnUpgradeWithItsSave(benchmark::State& state) {
    RichCity city;
    city.OpenWindow();
    for (auto _ : state) city.Get<ICommandHandler>().UpgradeCabinetLevel(city.Checkup()->InstanceId());
}
BENCHMARK(AnUpgradeWithItsSave)->Iterations(80)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace wardwell
