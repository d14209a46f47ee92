// What a player who has finished every quest asks of the machine. Each benchmark's comment gives its target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../frame_times.h"
#include "app/lifecycle/saved_game_store.h"
#include "base/error.h"
#include "config/configs.h"
#include "config/i_config_manager.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/world/world_renderer.h"
#include "model/notifications/notification_interfaces.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/scripting/processor.h"
#include "model/units/unit_container.h"
#include "model/wallet/wallet.h"
#include "platform/settings_store.h"
#include "support/game/test_game.h"
#include "support/headless/quest_follower.h"
#include "support/headless/shipped_hospital.h"
#include "ui/framework/windows_manager.h"
#include "world/camera/camera_service.h"

namespace wardwell {
namespace {

constexpr std::int64_t Hour = 3'600'000;

const std::string& FinishedSave() {
    static const std::string save = [] {
        ShippedHospital game;
        game.Start();
        game.User().Wallet().Change("coins", BigInteger::ParseScientific("1e20"));
        QuestFollower player(game);
        if (!player.PlayUntilCompleted("brain_level_100", 12 * Hour)) throw Error("The quests were not finished");
        return game.Save();
    }();
    return save;
}

/// The whole app on the finished save.
class FinishedGame : public TestGame {
public:
    /// Patients are sent in to keep up this many units, some three times what the hospital draws by itself.
    std::size_t Crowd = 150;

    explicit FinishedGame(bool graphics = false) : TestGame({.Graphics = graphics}) {
        Outside().Settings().Set(SavedGameStore::GameKey, FinishedSave());
        Outside().Settings().Flush();
    }

    /// Launches, and plays until the crowd has spread through the building.
    void Settle() {
        Launch().SkipDialogs();
        for (int frame = 0; frame < 60 * 60; ++frame) Think();
        SkipDialogs();
        Get<UIWindowsManager>().CloseAllWindows();
    }

    /// A frame without its drawing.
    void Think() {
        if (++_frame % 10 == 0 && Units() < Crowd) {
            Get<IProcessor>().Execute(&Get<IConfigManager>().BonusTable().At("walk_in"));
            Get<GameEntity>().FinalizeNextTick();
            Get<INotificationCenter>().FireAll();
        }
        Frames();
    }

    void Draw() {
        GetEngine().Draw();
        // Reading a pixel waits for the drawing to finish.
        ReadPixels({1, 1});
    }

    std::size_t Units() const { return Get<UnitContainer>().Entities().size(); }

private:
    int _frame = 0;
};

void TimeFrames(benchmark::State& state, FinishedGame& game) {
    const auto frame = [&] {
        game.Think();
        game.Draw();
    };
    for (int warmUp = 0; warmUp < 30; ++warmUp) game.Think();
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
    TimeEach(state, frame);

    const WorldDrawCounts& counts = game.Get<WorldRenderer>().Counts();
    state.counters["triangles"] = static_cast<double>(counts.Triangles);
    state.counters["units"] = static_cast<double>(game.Units());
    state.counters["draws"] = static_cast<double>(counts.DrawCalls);
}

double PeakResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    return 0;
}

/// 1 ms on average, 4 ms at the 99th percentile, and 100 MiB. It comes first because the peak is the process's.
void LogicAndMemory(benchmark::State& state) {
    FinishedGame game;
    game.Settle();
    TimeEach(state, [&] { game.Think(); });
    state.counters["units"] = static_cast<double>(game.Units());
    state.counters["resident_MiB"] = PeakResidentMebibytes();
}
BENCHMARK(LogicAndMemory)->Iterations(10'000)->Unit(benchmark::kMillisecond);

/// The same targets for the minute after a launch, in which each kind of patient is made for the first time.
void LogicOfTheFirstMinute(benchmark::State& state) {
    FinishedGame game;
    game.Launch().SkipDialogs();
    TimeEach(state, [&] { game.Think(); });
}
BENCHMARK(LogicOfTheFirstMinute)->Iterations(60 * 60)->Unit(benchmark::kMillisecond);

/// 1 s, with the graphics context and the first picture. Only the first in a process loads the graphics driver.
void LaunchToFirstFrame(benchmark::State& state) {
    FinishedSave();
    std::optional<FinishedGame> game;
    for (auto _ : state) {
        game.emplace(true);
        game->Launch();
        game->Draw();
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// 1 s.
void GameHourOfTheModel(benchmark::State& state) {
    ShippedHospital game;
    game.Load(FinishedSave());
    for (auto _ : state) game.Advance(Hour);
    state.counters["units"] = static_cast<double>(game.User().UnitContainer().Entities().size());
}
BENCHMARK(GameHourOfTheModel)->Iterations(3)->Unit(benchmark::kMillisecond);

/// 2 ms, into the store's file.
void Saving(benchmark::State& state) {
    FinishedGame game;
    game.Settle();
    TimeEach(state, [&] { game.Get<IGameSaver>().Save(); });
}
BENCHMARK(Saving)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The drawing benchmarks have 33 ms at 540 x 960 without a graphics device. Their CPU time is that of all threads.
void Drawing(benchmark::internal::Benchmark* drawing) {
    drawing->Iterations(60)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void DrawingWithTheHud(benchmark::State& state) {
    FinishedGame game(true);
    game.Crowd = static_cast<std::size_t>(state.range(1));
    game.Settle();
    game.Get<CameraService>().JumpToTarget("hospital", state.range(0));
    TimeFrames(state, game);
}
BENCHMARK(DrawingWithTheHud)->ArgNames({"zoom", "crowd"})->ArgsProduct({{7, 14, 22, 30}, {0, 150}})->Apply(Drawing);

void DrawingWithTheCabinetWindow(benchmark::State& state) {
    FinishedGame game(true);
    game.Settle();
    game.Get<UIWindowsManager>().ShowWindowCabinet(game.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup"));
    TimeFrames(state, game);
}
BENCHMARK(DrawingWithTheCabinetWindow)->Apply(Drawing);

void DrawingWithTheShop(benchmark::State& state) {
    FinishedGame game(true);
    game.Settle();
    game.Get<UIWindowsManager>().ShowWindowShop();
    TimeFrames(state, game);
}
BENCHMARK(DrawingWithTheShop)->Apply(Drawing);

/// From the widest view to the closest, meeting each level of detail for the first time.
void DrawingWhileZooming(benchmark::State& state) {
    FinishedGame game(true);
    game.Settle();
    int zoom = 30;
    const auto frame = [&] {
        game.Get<CameraService>().JumpToTarget("hospital", zoom--);
        game.Think();
        game.Draw();
    };
    frame();
    TimeEach(state, frame);
}
BENCHMARK(DrawingWhileZooming)->Apply(Drawing)->Iterations(23);

} // namespace

} // namespace wardwell
