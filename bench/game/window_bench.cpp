// The frames that open a window and close it again, in the city, drawn and finished. The target is 33 ms for the
// slowest of them on two cores: run this under `taskset -c 0,1` with `LP_NUM_THREADS=2`. The driver keeps the code
// that it compiles for what it draws from one run to the next; `MESA_SHADER_CACHE_DISABLE=true` shows the first
// openings of a game's first launch on a machine, which compile it afresh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "app/clock/update_frame_service.h"
#include "engine/runtime/idle_work.h"
#include "model/game/user_entity.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "support/game/rich_city.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

using Opener = std::function<void(RichCity&, UIWindowsManager&)>;

/// A window eases in over a quarter of a second, and the world beneath it comes back in the frame that closes it.
constexpr int FramesToSettle = 30;
/// A window is first opened once the game has been played for a while: its world has been drawn since the start,
/// and the time that frames leave over has gone to the work that waits for it, as in play.
constexpr int FramesOfStart = 30;
constexpr int FramesOfPlay = 240;

/// The slowest frame from the tap that opens the window until it is at rest, and from the tap that closes it. A tap
/// is handled in the frame that it comes in, while the scene is updated, as in play: so its work is timed with that
/// frame, and a window that it opens eases in from that frame's time. The first opening in a game is counted on its
/// own, as is the slowest frame of the play before it. `prepared:0` gives frames no time for the work that waits, as
/// the game did before it prepared the first openings.
void OpeningAndClosing(benchmark::State& state, const Opener& open) {
    const bool prepared = state.range(0) != 0;
    RichCity city(true);
    auto& windows = city.Get<UIWindowsManager>();
    const auto frame = [&] { return prepared ? city.PlayedFrame() : city.DrawnFrame(); };
    for (int start = 0; start < FramesOfStart; ++start) city.DrawnFrame();
    double play = 0;
    for (int played = 0; played < FramesOfPlay; ++played) play = std::max(play, frame());

    std::function<void()> tapped;
    const auto taps = city.Get<UpdateFrameService::IFactory>().Create(
        [&] {
            if (tapped) std::exchange(tapped, nullptr)();
        },
        "Taps");
    const auto worstFrame = [&](std::function<void()> tap) {
        tapped = std::move(tap);
        double worst = frame();
        for (int settling = 1; settling < FramesToSettle; ++settling) worst = std::max(worst, frame());
        return worst;
    };
    const auto openIt = [&] { open(city, windows); };
    const auto closeIt = [&] { windows.CloseAllWindows(); };
    const double firstOpening = worstFrame(openIt), firstClosing = worstFrame(closeIt);

    double opening = 0, closing = 0;
    for (auto _ : state) {
        const double opened = worstFrame(openIt), closed = worstFrame(closeIt);
        opening = std::max(opening, opened);
        closing = std::max(closing, closed);
        state.SetIterationTime(std::max(opened, closed));
    }
    state.counters["open_worst_ms"] = opening * 1000;
    state.counters["close_worst_ms"] = closing * 1000;
    state.counters["first_open_ms"] = firstOpening * 1000;
    state.counters["first_close_ms"] = firstClosing * 1000;
    state.counters["play_worst_ms"] = play * 1000;
    state.counters["left_to_prepare"] = city.Get<IdleWork>().IsDone() ? 0 : 1;
}

template <class Room>
std::shared_ptr<Room> RoomOf(RichCity& city, std::string_view roomTypeId) {
    return std::dynamic_pointer_cast<Room>(city.Get<RoomContainer>().TryFindRoomByRoomType(roomTypeId));
}

void Windows(benchmark::internal::Benchmark* window) {
    window->Iterations(8)->Unit(benchmark::kMillisecond)->UseManualTime()->ArgName("prepared")->Arg(0)->Arg(1);
}

BENCHMARK_CAPTURE(OpeningAndClosing, Cabinet, [](RichCity& city, UIWindowsManager& windows) {
    windows.ShowWindowCabinet(city.Checkup());
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Reception, [](RichCity& city, UIWindowsManager& windows) {
    windows.ShowWindowReception(RoomOf<ReceptionEntity>(city, "reception"));
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Parking, [](RichCity& city, UIWindowsManager& windows) {
    windows.ShowWindowParking(RoomOf<ParkingEntity>(city, "parking"));
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Pharmacy, [](RichCity&, UIWindowsManager& windows) {
    windows.ShowWindowPharmacy();
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Management, [](RichCity& city, UIWindowsManager& windows) {
    auto& user = city.Get<UserEntity>();
    windows.ShowWindowManagement(user.Building(), user.Location(), ManagementMode::Statistics);
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Location, [](RichCity&, UIWindowsManager& windows) {
    windows.ShowWindowLocation();
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Quests, [](RichCity&, UIWindowsManager& windows) {
    windows.ShowWindowQuests();
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Settings, [](RichCity&, UIWindowsManager& windows) {
    windows.ShowWindowSettings();
})->Apply(Windows);
BENCHMARK_CAPTURE(OpeningAndClosing, Shop, [](RichCity&, UIWindowsManager& windows) {
    windows.ShowWindowShop();
})->Apply(Windows);

} // namespace
} // namespace wardwell
