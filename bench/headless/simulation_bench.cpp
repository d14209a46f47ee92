// One game hour of a hospital with every line full. With 150 live units it must take less than a second, and the cost
// of an event must grow no faster than the number of units.

#include <benchmark/benchmark.h>

#include "base/format.h"
#include "base/json.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

/// Adds wards of four devices and eleven places each, and a few more arrivals than they can treat.
void AddWards(FixtureHospital& game, int count) {
    const Json therapy = ParseJson(game.Configs.Storage->Files.at("cabinet").value()).at("therapy_1");
    Json tables = ParseJson(R"({
        "cabinetType": {"ward": {"lineLength": 11, "numDevicesAtCreate": 4, "postProcessBonusId": "countTreatment"}},
        "unitGoal": {"ward": {"goal": {"unitGoalVisitRoom": {"goalRoomTypeIds": []}}}},
        "bonus": {
            "gameStart": {"command": {"all": {"context": "global", "items": []}}},
            "walkerWithCold": {"command": {"bornUnit":
                {"context": "user", "wayPointId": "spawn", "goalId": "ward", "unitTypeId": "patient"}}}}})");

    for (int ward = 0; ward < count; ++ward) {
        const auto key = Format("ward_{0}", ward);
        tables["roomType"][key] = {{"slotIndex", 10 + ward}};
        tables["cabinet"][key] = therapy;
        tables["cabinet"][key].update(
            {{"key", key}, {"cabinetTypeId", "ward"}, {"roomTypeId", key}, {"timeBase", 20 + ward * 0.01}});
        tables["unitGoal"]["ward"]["goal"]["unitGoalVisitRoom"]["goalRoomTypeIds"].push_back(key);
        tables["bonus"]["gameStart"]["command"]["all"]["items"].push_back(
            {{"addCabinet", {{"context", "user"}, {"cabinetId", key}}}});
    }
    game.Configs.Storage->Merge(WriteJson(tables));
    game.Patch("location", "village",
               Format(R"({{"skills": [{{"skillId": "spawnPhase", "value": "{0}"}}]}})", count * 14));
}

void GameHour(benchmark::State& state) {
    constexpr std::int64_t Hour = 3'600'000;
    FixtureHospital game;
    AddWards(game, static_cast<int>(state.range(0)));
    game.Start();
    game.RunBonus("openDoors");
    game.Advance(Hour / 4);

    double events = 0;
    double unitEvents = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto end = game.Now() + Hour; game.Now() < end; ++events) {
            game.Game().SetTicks(end);
            unitEvents += static_cast<double>(game.Units().Entities().size());
        }
    }

    using benchmark::Counter;
    state.counters["units"] = unitEvents / events;
    state.counters["events"] = Counter(events, Counter::kAvgIterations);
    state.counters["per_event"] = Counter(events, Counter::kIsRate | Counter::kInvert);
    state.counters["per_event_and_unit"] = Counter(unitEvents, Counter::kIsRate | Counter::kInvert);
}

BENCHMARK(GameHour)->ArgName("wards")->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wardwell
