#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "commands/actions/command_handler.h"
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
#include "support/game/test_game.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

/// The city with all six departments, so the window has all its pages, and money for every upgrade.
class RichCity : public TestGame {
public:
    explicit RichCity(bool graphics = false) : TestGame({.Graphics = graphics}) {
        Launch().SkipDialogs();
        const auto& configs = Get<IConfigManager>();
        Get<IProcessor>().Execute(&configs.BonusTable().At("move_to_city"));
        auto& rooms = Get<RoomContainer>();
        for (const char* key : {"xray_1", "dental_1", "heart_1", "surgery_1", "brain_1"})
            rooms.AddRoom(Get<IRoomFactory>().Create(rooms.GenerateNextInstanceId(), configs.CabinetTable().At(key)));
        Get<Wallet>().Change("coins", BigInteger::FromDouble(1e30));
        Get<GameEntity>().FinalizeNextTick();
        Get<INotificationCenter>().FireAll();
        SkipDialogs();
        Play(std::chrono::seconds(30));
    }

    std::shared_ptr<CabinetEntity> Checkup() const {
        return Get<RoomContainer>().TryFindCabinetByCabinetType("checkup");
    }

    /// With the frame that starts the window and lays it out.
    void OpenWindow() {
        Get<UIWindowsManager>().ShowWindowCabinet(Checkup());
        Frames();
    }

    /// In seconds, until the picture is done.
    double DrawnFrame() {
        const auto start = std::chrono::steady_clock::now();
        Frames();
        GetEngine().Draw();
        ReadPixels({1, 1});
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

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
