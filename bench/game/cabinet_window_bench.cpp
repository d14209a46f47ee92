#include <benchmark/benchmark.h>

#include "commands/actions/command_handler.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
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
    RichCity() {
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

/// With the window open, through two tier-ups. The target is 2 ms.
void AnUpgradeWithItsSave(benchmark::State& state) {
    RichCity city;
    city.OpenWindow();
    for (auto _ : state) city.Get<ICommandHandler>().UpgradeCabinetLevel(city.Checkup()->InstanceId());
}
BENCHMARK(AnUpgradeWithItsSave)->Iterations(80)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace wardwell
