/*
 * Drives single units through legs and goals and checks when they move, which room they choose and
 * how they end when something is out of reach. Spawn gives a unit its first goal, the clock then
 * works off the goals in turn, and a unit that is done leaves by the exit and drops out of the
 * container. The tests read the outcome from the unit's movement, from a counter raised by the
 * "count" bonus, and from log lines.
 */
#include "model/units/unit_entity.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "config/units/unit_configs.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using testing::ElementsAre;

TEST(UnitEntity, ALegTakesItsDistanceOverTheSpeedThatTheSkillRaises) {
    // The leg takes 10000 divided by the speed, and the raised speed is cut to a whole number: 3
    // with 50 percent is 4.5, counts as 4 and gives 2500. A speed of 0, set or reached through
    // -100, gives 0. At -200 the speed is -10, and the leg finishes 1000 before it starts.
    for (const auto& [speed, skill, duration] :
         {std::tuple{10, 0, 1000}, {3, 50, 2500}, {3, 0, 3333}, {0, 50, 0}, {10, -100, 0}, {10, -200, -1000}}) {
        FixtureHospital game;
        game.Patch("unitType", "patient", Format(R"({{"movingSpeed": {0}}})", speed));
        game.Patch("location", "village",
                   Format(R"({{"skills": [{{"skillId": "walkingSpeed", "value": "{0}"}}]}})", skill));
        game.Start();
        // A start other than 0 shows that the leg counts from the current time.
        game.AdvanceTo(5000);

        const auto unit = game.Spawn("walk_out");
        unit->GoTo("Exit");
        EXPECT_EQ(unit->Movement().StartAt, 5000);
        EXPECT_EQ(unit->Movement().FinishAt, 5000 + duration) << speed << " with a skill of " << skill;
    }
}

TEST(UnitEntity, RefusesAHopThatTheGraphLacks) {
    FixtureHospital game;
    game.Start();
    const auto unit = game.Spawn("walk_out");

    EXPECT_ERROR(unit->GoTo("Car_Lot_0"), Error, "Failed to go to Car_Lot_0 no transition found from node spawn");
    // The second value is the node where the movement ends, and the graph has no 9999. A direct
    // GoTo throws on it, while the tick below logs it and suspends the unit.
    unit->SetMovement({0, 9999, 0, 0});
    EXPECT_ERROR(unit->GoTo("Exit"), Error, "node cannot be resolved from current movement end 9999");

    const LogRecorder log;
    // Works off what is due now without moving the clock.
    game.Advance(0);
    EXPECT_THAT(log.Errors, ElementsAre("Cannot resolve waypointB [9999] from movement, suspending unit patient id 1"));
    EXPECT_TRUE(game.Units().Entities().empty());
}

TEST(UnitEntity, RunsTheCompletionBonusAndStartsEveryGoalThatIsDueAtOnce) {
    FixtureHospital game(R"({"unitGoal": {
        "rest": {"goal": {"unitGoalWaitTime": {"waitTime": 300}}, "completionBonusId": "count", "nextGoalId": "blink"},
        "blink": {"goal": {"unitGoalWaitTime": null}, "completionBonusId": "count"}}})");
    game.Start();
    const auto unit = game.Spawn("rest");

    game.AdvanceTo(299);
    EXPECT_EQ(game.Parameter("counter"), 0);
    // A single frame finishes rest at 300, then starts and finishes blink, whose wait is null, so
    // both completion bonuses have run.
    game.Game().SetTicks(300);
    EXPECT_EQ(game.Parameter("counter"), 2);
    EXPECT_EQ(game.WhereIs(*unit), "Exit");
    EXPECT_FALSE(unit->TriggerCurseVfx());
}

TEST(UnitEntity, CursesAndLeavesWhenItsGoalIsOutOfReach) {
    FixtureHospital game;
    game.Start();
    const auto leaving = game.Spawn("xray");
    const auto trapped = game.Spawn("xray");
    // No x-ray room stands, so with the same goal as its way out this unit has nowhere left to go
    // and is suspended, while the other one can still leave.
    trapped->SetExitGoal(trapped->Goal());

    const LogRecorder log;
    game.Advance(0);
    EXPECT_TRUE(leaving->TriggerCurseVfx());
    EXPECT_EQ(game.WhereIs(*leaving), "Exit");
    EXPECT_TRUE(trapped->IsSuspended());
    EXPECT_THAT(log.Errors,
                ElementsAre("Unit patient id 2 failed to go to Exit no transition is found from spawn, suspending"));
}

TEST(UnitEntity, GoalsThatCircleInNoTimeFailOnceAndTheGameGoesOn) {
    FixtureHospital game(R"({"unitGoal": {"spin": {"goal": {"unitGoalWaitTime": null}, "nextGoalId": "spin"}}})");
    game.Start();
    game.Spawn("spin");

    // The goal takes no time and leads to itself, so it would never let the clock go on. The error
    // comes out once; the unit is then gone and the next Advance passes.
    EXPECT_ERROR(game.Advance(0), Error, "lead in a circle through spin");
    game.Advance(1000);
    EXPECT_TRUE(game.Units().Entities().empty());
}

TEST(UnitContainer, AnnouncesEachBirthAndFindsUnitsById) {
    FixtureHospital game;
    game.Start();
    const NotificationRecorder heard(game.Get<INotificationCenterListener>(), game.Units());
    game.Spawn("walk_out");
    const auto second = game.Spawn("walk_out");

    // Stops the test here if it fails, since the next line reads the second element.
    ASSERT_EQ(heard.Received.size(), 2u);
    EXPECT_EQ(dynamic_cast<const NotificationEntryAdded&>(*heard.Received[1]).InstanceId, 2);
    EXPECT_EQ(game.Units().GetById(2), second);
    // A negative id is a wrong argument, while an id that nobody has is a failed search, with
    // another error type.
    EXPECT_ERROR(game.Units().GetById(-1), ArgumentError, "Wrong unit id -1!");
    EXPECT_ERROR(game.Units().GetById(3), Error, "Can't find entity by id 3!");
    EXPECT_THROW(game.Units().AddEntity(second), DuplicateKeyError);
}

TEST(UnitContainer, ReportsAStalledClockButNotACrowd) {
    FixtureHospital game(R"({"unitGoal": {"rest": {"goal": {"unitGoalWaitTime": {"waitTime": 100000}}}}})");
    game.Start();
    // They rest for 100000, longer than the 61000 played here, so the crowd stays for the whole
    // recording.
    for (int unit = 0; unit < 100; ++unit) game.Spawn("rest");
    game.RunBonus("openDoors");
    game.Advance(1000);

    const LogRecorder log;
    game.Advance(60'000);
    EXPECT_THAT(log.Lines, testing::IsEmpty());
    // These calls come without the clock moving in between. The expected line counts 51 of them,
    // so the loop must run at least that often.
    for (int step = 0; step < 60; ++step) game.Units().FinalizeNextTick();
    EXPECT_THAT(log.Lines, testing::Contains(testing::StartsWith("[EntityClock] loss 51 tick")));
}

TEST(VisitRoomBehaviour, ChoosesTheLeastBusyRoomAndTheFirstOfEquals) {
    FixtureHospital game(
        R"({"bonus": {"desk": {"command": {"addCabinet": {"context": "user", "cabinetId": "nurse_2"}}}}})");
    // Holds the first patient at each desk for longer than the 45 seconds of the loop, so places
    // fill up and none comes free.
    game.Patch("cabinet", "nurse_1", R"({"timeBase": 1000})");
    game.Patch("cabinet", "nurse_2", R"({"timeBase": 1000})");
    game.Start();
    game.RunBonus("desk");

    // Each desk takes one patient on its device and three in its line.
    std::vector<std::string> choices;
    for (int arrival = 0; arrival < 9; ++arrival) {
        const auto unit = game.Spawn("check_in");
        // Lets the unit choose its room; WhereIs then names the room it is heading for, before it
        // gets there.
        game.Advance(0);
        choices.push_back(game.WhereIs(*unit));
        // Gives the patient time to join the line, so that the next one finds it counted. With
        // equal desks the choice falls on Slot_101, then Slot_102 is less busy, and so on until
        // all eight places are taken.
        game.Advance(5000);
    }
    EXPECT_THAT(choices, ElementsAre("Slot_101", "Slot_102", "Slot_101", "Slot_102", "Slot_101", "Slot_102", "Slot_101",
                                     "Slot_102", "Exit"));
}

TEST(VisitRoomBehaviour, GivesUpAtTheDoorWhenTheLineFilledMeanwhile) {
    FixtureHospital game;
    game.Start();
    std::vector<UnitPtr> units;
    // The four choose at the same moment, when the room is still empty, and arrive together at
    // 1000. The line holds three, so the last one is turned away on arrival and not when choosing.
    for (int arrival = 0; arrival < 4; ++arrival) units.push_back(game.Spawn("therapy"));

    game.AdvanceTo(1000);
    EXPECT_EQ(game.Cabinet("therapy").CabinetQueue().WaitingCount(), 3);
    EXPECT_FALSE(units[2]->TriggerCurseVfx());
    EXPECT_TRUE(units[3]->TriggerCurseVfx());
    EXPECT_EQ(game.WhereIs(*units[3]), "Exit");
}

TEST(RestrictionBehaviour, LooksOnceASecondUntilTheRestrictionHolds) {
    FixtureHospital game(R"({"unitGoal": {"wait": {"goal": {"unitGoalRestriction": {"restrictionId": "counted"}}}}})");
    game.Start();
    const auto unit = game.Spawn("wait");
    game.AdvanceTo(2500);
    // The restriction holds from 2500 on, but the unit looks at whole seconds after its start and
    // notices at 3000.
    game.RunBonus("count");

    game.AdvanceTo(2999);
    EXPECT_EQ(game.WhereIs(*unit), "spawn");
    game.AdvanceTo(3000);
    EXPECT_EQ(game.WhereIs(*unit), "Exit");
}

TEST(SpawnBehaviours, RunTheirBonusOnceAnIntervalAsOftenAsWasSetAtTheStart) {
    struct Case {
        // The inner object is left open; the text added below supplies the bonus and the interval
        // and closes it.
        const char* Goal;
        int Runs;
        // When the unit sets off for the exit, read as the start of its last leg.
        std::int64_t DoneAt;
    };
    // Six runs at an interval of 100 end at 600. The waiting kind ends at 1200, later than the 300
    // that three intervals alone would take. An amount of 0 ends the goal at once.
    for (const auto& [goal, runs, doneAt] : {
             Case{R"("unitGoalSpawnUnitsSkill": {"spawnAmountSkillId": "spawnPhase")", 6, 600},
             {R"("unitGoalSpawnUnitsSkill": {"spawnAmountSkillId": "noAds")", 0, 0},
             {R"("unitGoalSpawnUnitsParam": {"spawnAmountParamId": "counter")", 2, 200},
             {R"("unitGoalSpawnAndWaitUnitsCount": {"spawnAmount": 3)", 3, 1200},
             {R"("unitGoalSpawnAndWaitUnitsCount": {"spawnAmount": 0)", 0, 0},
         }) {
        FixtureHospital game(R"({"unitGoal": {"spawner": {"goal": {)" + std::string(goal) +
                             R"(, "spawnUnitBonusId": "count", "spawnInterval": 100}}}}})");
        game.Start();
        // Sets the counter to 2 before the unit is born. The bonus raises that same counter, so
        // the case that reads its amount from it ends after 2 runs because the amount is fixed at
        // the start.
        game.RunBonus("count");
        game.RunBonus("count");
        const auto unit = game.Spawn("spawner");

        game.AdvanceTo(5000);
        EXPECT_EQ(game.Parameter("counter") - 2, runs) << goal;
        EXPECT_EQ(unit->Movement().StartAt, doneAt) << goal;
    }
}

TEST(BehaviourFactory, RefusesAGoalWithoutAKind) {
    FixtureHospital game(R"({"unitGoal": {"blank": {}}})");
    game.Start();
    // The error comes out of Spawn itself, and no unit is left behind in the container.
    EXPECT_ERROR(game.Spawn("blank"), Error, "Unknown goal type");
    EXPECT_TRUE(game.Units().Entities().empty());
}

} // namespace
} // namespace wardwell
