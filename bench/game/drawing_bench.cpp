// What drawing costs where players spend their time, without a graphics processor. The figures that matter are for
// two cores: run this under `taskset -c 0,1`. Each frame's CPU time is that of all threads.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "../frame_times.h"
#include "app/lifecycle/saved_game_store.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "model/rooms/room_container.h"
#include "model/services/game_saver.h"
#include "platform/settings_store.h"
#include "support/game/crowded_city.h"
#include "ui/framework/windows_manager.h"

extern char** environ;

namespace wardwell {
namespace {

/// The village a few minutes into a new game, as the player leaves it to play on by itself.
class Village : public TestGame {
public:
    explicit Village(bool graphics) : TestGame({.Graphics = graphics}) {
        Launch().SkipDialogs();
        Play(std::chrono::minutes(3));
        SkipDialogs();
    }
};

void Draw(TestGame& game) {
    game.GetEngine().Draw();
    // Reading a pixel waits for the drawing to finish.
    ReadPixels({1, 1});
}

template <class Think>
void TimeFrames(benchmark::State& state, TestGame& game, const Think& think) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        think();
        Draw(game);
    }
    TimeEach(state, [&] {
        think();
        Draw(game);
    });
}

void Frames(benchmark::internal::Benchmark* frames) {
    frames->Iterations(240)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void VillageFrames(benchmark::State& state) {
    Village village(true);
    TimeFrames(state, village, [&] { village.Frames(); });
}
BENCHMARK(VillageFrames)->Apply(Frames);

void BusyCityFrames(benchmark::State& state) {
    CrowdedCity city(true);
    TimeFrames(state, city, [&] {
        city.Refill();
        city.Think();
    });
}
BENCHMARK(BusyCityFrames)->Apply(Frames);

void CityWithTheCabinetWindowFrames(benchmark::State& state) {
    CrowdedCity city(true);
    city.Get<UIWindowsManager>().ShowWindowCabinet(city.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup"));
    TimeFrames(state, city, [&] {
        city.Refill();
        city.Think();
    });
}
BENCHMARK(CityWithTheCabinetWindowFrames)->Apply(Frames);

/// The seconds of processor time that a process has used so far, all its threads together.
double ProcessorSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), {});
    // The name may hold spaces; after it come the state, 10 more fields, and then the user and system times.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game itself in a window on the display of `DISPLAY`, on the save that a game in the tests left. Its start is
/// not counted.
template <class Game>
void PlayInAWindow(benchmark::State& state) {
    const TempFolder data;
    {
        Game game(false);
        game.template Get<IGameSaver>().Save();
        TestPlatform store({.DataDir = data.Path()});
        auto& settings = store.Settings();
        settings.Set(SavedGameStore::GameKey, game.Outside().Settings().Get(SavedGameStore::GameKey).value());
        settings.Flush();
    }
    if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display to open a window on");

    for (auto _ : state) {
        const std::string folder = data.Path().string();
        const char* arguments[] = {WARDWELL_EXECUTABLE, "--data-dir", folder.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t game = 0;
        if (posix_spawn(&game, arguments[0], &quiet, nullptr, const_cast<char**>(arguments), environ) != 0)
            return state.SkipWithError("The game did not start");
        posix_spawn_file_actions_destroy(&quiet);

        std::this_thread::sleep_for(std::chrono::seconds(4));
        const double before = ProcessorSeconds(game);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(12));
        const double used = ProcessorSeconds(game) - before;
        const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start;
        kill(game, SIGTERM);
        int status = 0;
        waitpid(game, &status, 0);
        state.counters["cpu_s_per_minute"] = used / played.count() * 60;
        state.counters["cores"] = used / played.count();
    }
}
BENCHMARK(PlayInAWindow<Village>)->Name("VillageInAWindow")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(PlayInAWindow<CrowdedCity>)->Name("CityInAWindow")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace wardwell
