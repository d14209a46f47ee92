/*
 * Runs commands that bear units through a bonus and checks the unit that comes of it, or that a
 * failure leaves none. SpawningGame writes the command into the fixture's tables as text, starts
 * the game and brings the counter to 1; Bear then runs the command, once for each unit wanted.
 * Commands that take a type or an illness from a parameter look it up by that count.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "config/units/unit_configs.h"
#include "model/rooms/cabinet_entity.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

/// The fixture hospital, in which the bonus "born_by_test" is a call of one command on the player.
struct SpawningGame : FixtureHospital {
    // Splices both texts into JSON. The arguments follow a comma, so they must hold at least one
    // member, with no braces around them and no comma at the end.
    SpawningGame(const std::string& command, const std::string& arguments)
        : FixtureHospital(R"({"illness": {"late_flu": {"epidemicType": 1}}, "bonus": {"born_by_test": {"command": {")" +
                          command + R"(": {"context": "user", )" + arguments + "}}}}}") {
        Patch("cabinetType", "therapy", R"({"numDevicesAtCreate": 2})");
        Start();
        // Brings the counter to 1, the epidemicType given to late_flu above, by which the epidemic
        // and VIP rows find that illness.
        RunBonus("count");
    }

    void Bear() { RunBonus("born_by_test"); }
};

const std::string AtSpawn = R"("wayPointId": "spawn", "goalId": "check_in", )";

TEST(SpawnCommands, EachBearsItsKindOfUnit) {
    for (const auto& [command, arguments, expected] : {
             std::tuple{"bornUnit", R"("unitTypeId": "")", "patient with , leaving by walk_out"},
             {"bornCar", R"("unitTypeId": "car", "illnessId": "cold")", "car with cold, leaving by walk_out"},
             {"bornUnitEpidemic", R"("unitTypeId": "patient", "epidemicParameterId": "counter")",
              "patient with late_flu, leaving by walk_out"},
             {"bornUnitVip",
              R"("exitGoalId": "back_to_car", "unitTypeParameterId": "counter", "illnessParameterId": "counter")",
              "vip with late_flu, leaving by back_to_car"},
         }) {
        SpawningGame game(command, AtSpawn + arguments);
        game.Bear();

        const auto unit = game.Units().GetById(1);
        // Joins three facts into one text, so that a row can state them together. Only the VIP row
        // names an exit goal, back_to_car; the others leave by walk_out.
        EXPECT_EQ(
            Format("{0} with {1}, leaving by {2}", unit->UnitType().Key, unit->IllnessId(), unit->ExitGoal()->Key),
            expected);
        EXPECT_EQ(game.WhereIs(*unit), "spawn");
        EXPECT_EQ(unit->Goal()->Key, "check_in");
    }
}

TEST(SpawnCommands, AFailureLeavesNoUnitBehind) {
    for (const auto& [command, arguments, message] : {
             std::tuple{"bornUnit", AtSpawn + R"("illnessId": "cold")", "unitTypeId"},
             {"bornUnit", AtSpawn + R"("unitTypeId": "ghost")", "ghost"},
             {"bornUnit", R"("wayPointId": "roof", "goalId": "check_in", "unitTypeId": "")", "roof"},
             {"bornUnit", R"("wayPointId": "spawn", "goalId": "dance", "unitTypeId": "")", "dance"},
             {"bornUnitEpidemic", AtSpawn + R"("unitTypeId": "", "epidemicParameterId": "counter")",
              "No valid epidemic set"},
             {"bornUnitVip",
              AtSpawn + R"("exitGoalId": "", "unitTypeParameterId": "counter", "illnessParameterId": "epidemic")",
              "No valid unit type set"},
             {"bornUnitInCabinetDevice", R"("unitTypeId": "", "cabinetTypeId": "xray", "goalId": "check_in")",
              "annot find room in container by CabinetTypeId xray!"},
             {"bornUnitInWayPointContext", R"("goalId": "check_in")", "Invalid context"},
         }) {
        SpawningGame game(command, arguments);
        game.RunBonus("count"); // No illness and no unit type has the code 2.

        EXPECT_ERROR(game.Bear(), Error, message);
        // Holds also where the unit type is good and another argument fails, such as the goal
        // dance.
        EXPECT_TRUE(game.Units().Entities().empty());
    }
}

TEST(SpawnCommands, SeatsUnitsOnFreeDevicesWithTheFollowingGoal) {
    SpawningGame game("bornCarInCabinetDevice",
                      R"("unitTypeId": "car", "cabinetTypeId": "therapy", "goalId": "car_goal_1_any_parking")");
    game.AdvanceTo(1000);
    game.Bear();
    game.Bear();

    const auto second = game.Units().GetById(2);
    // Index 1 is the second device, which the way point calls device_2: the cars take the devices
    // in order of birth.
    EXPECT_EQ(game.Cabinet("therapy").Devices()[1]->UnitEntity(), second);
    EXPECT_EQ(game.WhereIs(*second), "Slot_1_device_2_enter");

    // Set up after the two good births, so it holds the message of the third alone.
    const LogRecorder log;
    EXPECT_THROW(game.Bear(), Error);
    EXPECT_THAT(log.Errors, testing::ElementsAre("There are 0 empty devices out of 2 in cabinet therapy!"));
    EXPECT_EQ(game.Units().Entities().size(), 2u);

    // Seated at 1000, the cars are done after 5000: nothing is paid by 5999, and at 6000 the money
    // goes from 1000 to 1020 and the second car is at the exit.
    game.AdvanceTo(5999);
    EXPECT_EQ(game.Money(), 1000);
    game.AdvanceTo(6000);
    EXPECT_EQ(game.Money(), 1020);
    EXPECT_EQ(game.WhereIs(*second), "Exit");
}

} // namespace
} // namespace wardwell
