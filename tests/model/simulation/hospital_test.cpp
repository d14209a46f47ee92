/*
 * Plays whole patient visits and busy days in a simulated hospital and compares what is left at
 * the end: money, parameters, units, log lines and the saved document. Each test builds its own
 * game, makes any config changes before Start(), runs bonuses by name after it and moves the clock
 * by hand. StartBusyDay gives several tests the same crowded day, and StateOf turns a game into
 * strings, so that two runs can be compared for equality.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/format.h"
#include "config/units/unit_configs.h"
#include "model/parking/parking_entity.h"
#include "support/base/log_recorder.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t Hour = 3'600'000;

/// The saved state, and what every unit is doing.
std::vector<std::string> StateOf(const FixtureHospital& game) {
    // The save leaves the units out: a reloaded game has none and still saves the same document.
    // Without the lines added below, two games whose units differ could compare equal.
    std::vector<std::string> state{game.Save()};
    for (const auto& [id, unit] : game.Units().Entities())
        state.push_back(Format("{0} {1} {2}: {3}", id, unit->UnitType().Key, unit->Goal()->Key, unit->Movement()));
    return state;
}

/// More patients than the hospital can take, with a quest and a boost running.
void StartBusyDay(FixtureHospital& game) {
    game.Configs.Storage->Merge(
        R"({"bonus": {"gameStart": {"command": {"addQuest": {"context": "user", "questId": "treatTwo"}}}}})");
    game.Patch("location", "village", R"({"skills": [{"skillId": "spawnPhase", "value": "13"}]})");
    game.Start();
    game.RunBonus("openDoors");
    game.RunBonus("doubleIncome");
}

TEST(Hospital, AWalkerQueuesIsTreatedPaysAndLeaves) {
    FixtureHospital game;
    game.Start();
    game.RunBonus("walkerWithCold");
    const auto patient = game.Units().GetById(1);

    std::vector<std::string> visit;
    // Each pass goes to the next event time, and max keeps the clock from being sent back if that
    // time has already passed. The exchange stores the new movement and returns the old one, so a
    // line is added just when the movement has changed.
    for (Movement last = patient->Movement(); !patient->IsSuspended();) {
        game.AdvanceTo(std::max(game.Now(), game.User().NextTickAt()));
        if (std::exchange(last, patient->Movement()) != patient->Movement())
            visit.push_back(Format("{0} {1} {2}", game.Now(), game.WhereIs(*patient), game.Money()));
    }
    // WhereIs names the node that the current leg leads to, so Slot_101 is listed at 0 although
    // the patient gets there at 1000. The first room has brought 1 by 4400 and the second 10 by
    // 11800. The last leg takes 1000, which gives the 12800 below.
    EXPECT_THAT(visit, ElementsAre("0 Slot_101 1000", "1000 Enter 1000", "1500 Slot_101_place_1 1000",
                                   "1700 Slot_101_place_0 1000", "1900 Slot_101_device_1_enter 1000",
                                   "4400 Slot_1 1001", "5400 Enter 1001", "5900 Slot_1_place_1 1001",
                                   "6100 Slot_1_place_0 1001", "6300 Slot_1_device_1_enter 1001", "11800 Exit 1011"));
    EXPECT_EQ(game.Now(), 12'800);
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
}

TEST(Hospital, EveryoneWhoCameLeavesAndEveryCarTakesItsPassengerAlong) {
    // Stands before the game, so that a line logged while the game is built or started fails the
    // test too.
    const LogRecorder log;
    FixtureHospital game;
    game.Start();
    for (int wave = 0; wave < 3; ++wave) {
        game.RunBonus("car");
        game.RunBonus("walkerWithCold");
        game.Advance(9000);
    }
    EXPECT_GT(game.Parking().GetCurrentUsedCarDevicesCount(), 0);

    game.Advance(60'000);
    EXPECT_EQ(game.Parameter("treated"), 6);
    // Three waves of one walker and one passenger make six patients, each paying 1 and then 10,
    // which takes 1000 to 1066.
    EXPECT_EQ(game.Money(), 1000 + 6 * 11);
    EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), 0);
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST(Hospital, ABusyHourEndsTheSameInOneGoAndInRandomFrames) {
    const LogRecorder log;
    std::vector<std::string> expected;
    {
        FixtureHospital game;
        StartBusyDay(game);
        game.AdvanceTo(Hour);
        expected = StateOf(game);
        EXPECT_GT(game.Parameter("treated"), 600);
        EXPECT_LT(game.Units().Entities().size(), 30u);
    }
    for (const std::int64_t longestFrame : {100, 20'000}) {
        FixtureHospital game;
        StartBusyDay(game);
        // The fixed seed repeats the same frames from run to run. A frame may have length 0, so
        // the same time can be passed twice in a row.
        std::mt19937 random(7);
        // As in the running game, a frame works off one event time and may leave the clock behind.
        for (std::int64_t time = 0; time < Hour; time += std::uniform_int_distribution<>(0, longestFrame)(random))
            game.Game().SetTicks(time);
        // The last frame falls short of the hour, so the clock is first brought to the time at
        // which the single run was recorded.
        game.AdvanceTo(Hour);
        EXPECT_EQ(StateOf(game), expected) << "frames of up to " << longestFrame;
    }
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST(Hospital, ASaveInTheMiddleOfTheDayLoadsToTheSameDocumentAndGoesOn) {
    FixtureHospital game;
    StartBusyDay(game);
    game.Advance(123'456);
    const auto saved = game.Save();
    const auto treated = game.Parameter("treated");

    game.Reload();
    EXPECT_EQ(game.Save(), saved);
    // Units are not restored, so the rise in treated below must come from patients who arrive
    // after the load.
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
    game.Advance(60'000);
    EXPECT_GT(game.Parameter("treated"), treated);
}

/// Every place where a script runs in the middle of a unit's or a room's tick.
struct Hook {
    const char* Table;
    const char* Row;
    const char* Members;
    // False where the bonus has no unit to work on; commands with a unit context are then left
    // out.
    bool HasUnit;
};

constexpr Hook Hooks[] = {
    {"unitGoal", "check_in", R"({"completionBonusId": "meddle"})", true},
    {"unitGoal", "car_goal_1_any_parking", R"({"completionBonusId": "meddle"})", true},
    {"unitGoal", "therapy",
     R"({"goal": {"unitGoalSpawnUnitsSkill":
         {"spawnUnitBonusId": "meddle", "spawnAmountSkillId": "spawnPhase", "spawnInterval": 100}}})",
     true},
    {"unitGoal", "therapy",
     R"({"goal": {"unitGoalSpawnAndWaitUnitsCount": {"spawnUnitBonusId": "meddle", "spawnAmount": 2}}})", false},
    {"cabinetType", "therapy", R"({"postProcessBonusId": "meddle"})", true},
    {"unitType", "car", R"({"spawnOnParkingBonusId": "meddle"})", false},
};

TEST(Hospital, SurvivesScriptsThatPullTheGroundAwayMidTick) {
    for (const std::string command : {
             R"({"setUnitSuspend": {"context": "unit"}})",
             R"({"setUnitGoal": {"context": "unit", "unitGoalId": "walk_out"}})",
             R"({"resetPatients": {"context": "user"}})",
             R"({"resetHospital": {"context": "user"}})",
             R"({"executeBonus": {"context": "global", "bonusId": "moveToTown"}})",
             R"({"executeBonus": {"context": "global", "bonusId": "furnish"}})",
             R"({"removeCabinet": {"context": "user", "roomType": "therapy_room"}})",
             R"({"removeCabinet": {"context": "user", "roomType": "parking_yard"}})",
             R"({"removeEffect": {"context": "user", "effectId": "cars"}})",
             R"({"completeQuest": {"context": "user", "questId": "treatTwo"}})",
             R"({"bornUnit": {"context": "user", "wayPointId": "spawn", "goalId": "walk_out", "unitTypeId": ""}})",
         }) {
        // Eleven commands at six hooks make 66 pairs. The two unit commands are left out at the
        // two hooks without a unit, so 62 games are played.
        for (const auto& hook : Hooks) {
            // This compares plain text, so a command must spell its context exactly like this,
            // with one space after the colon.
            if (!hook.HasUnit && command.find(R"("context": "unit")") != std::string::npos) continue;
            SCOPED_TRACE(command + " from " + hook.Row + hook.Members);

            // Passengers whose parking is gone have no way out, which is logged.
            const LogRecorder log;
            // The count comes after the command in the same list, so a counter above zero shows
            // that the hook really ran the bonus.
            FixtureHospital game(R"({"bonus": {"meddle": {"command": {"all": {"context": "global", "items": [)" +
                                 command + R"(, {"executeBonus": {"context": "global", "bonusId": "count"}}]}}}}})");
            game.Patch(hook.Table, hook.Row, hook.Members);
            StartBusyDay(game);

            EXPECT_NO_THROW(game.Advance(120'000));
            EXPECT_GT(game.Parameter("counter"), 0);
        }
    }
}

TEST(Hospital, AGoalThatAScriptSetsReplacesTheNextOne) {
    FixtureHospital game(
        R"({"bonus": {"xray": {"command": {"addCabinet": {"context": "user", "cabinetId": "xray_1"}}}}})");
    game.Start();
    // The room must stand before the patient needs it, since a unit whose goal finds no x-ray room
    // curses and leaves.
    game.RunBonus("xray");
    game.RunBonus("walkerWithFracture");

    game.Advance(30'000);
    // The 1 and the 10 are what a patient with a cold pays as well; the 100 comes on top of them
    // in this visit.
    EXPECT_EQ(game.Money(), 1000 + 1 + 10 + 100);
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
}

} // namespace
} // namespace wardwell
