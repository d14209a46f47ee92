/*
 * Tests the commands that unroll a patient: a van arrives, and its passenger's visit is played at
 * once as far as there is room. UnrollingGame merges the bonuses that run such a command; a test
 * starts it, fills the hospital as needed, runs a bonus and looks at where the units ended up.
 * Where the visit stops early, time is advanced to see the rest play out in the ordinary way.
 */
#include <gmock/gmock.h>

#include "config/units/unit_configs.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The fixture hospital with an X-ray room, and bonuses that unroll a van whose passenger needs both departments.
struct UnrollingGame : FixtureHospital {
    // Merges the caller's tables last, so they can add to or replace what stands here. The game is
    // not started yet, which leaves room for a Patch before Start.
    explicit UnrollingGame(std::string_view tables = "{}") {
        Configs.Storage->Merge(R"({"bonus": {
            "gameStart": {"command": {"addCabinet": {"context": "user", "cabinetId": "xray_1"}}},
            "unroll": {"command": {"bornPatientWithRandomIllnessAndUnroll": {"context": "user", "unitTypeId": "van"}}},
            "unrollToLast": {"command": {"bornPatientWithRandomIllnessAndUnroll":
                {"context": "user", "unitTypeId": "van", "isUnlessLastCabinet": true}}},
            "unrollAnyway": {"command": {"bornPatientWithRandomIllnessAndUnroll":
                {"context": "user", "unitTypeId": "van", "isOccupiedQueueUnroll": true}}}}})");
        Configs.Storage->Merge(tables);
    }

    /// Where the patients who are still in the hospital are, in the order of birth.
    std::vector<std::string> Patients() const {
        std::vector<std::string> places;
        for (const auto& [id, unit] : Units().Entities())
            if (unit->UnitType().Key == "patient" && !unit->IsSuspended()) places.push_back(WhereIs(*unit));
        return places;
    }
};

TEST(PatientUnroller, PlaysAWholeVisitUnpaidAtAnyTimeOfTheClock) {
    const LogRecorder log;
    const auto expectVisitOver = [&](UnrollingGame& game) {
        EXPECT_EQ(game.Parameter("treated"), 1);
        EXPECT_EQ(game.Money(), 1000);
        EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), 0);
        // Lets the model work without moving the clock: the units must be gone at the very time of
        // the unrolling.
        game.Advance(0);
        EXPECT_THAT(game.Units().Entities(), IsEmpty());
        EXPECT_THAT(log.Errors, IsEmpty());
    };
    // At 0 the clock has no past in which the visit could have taken place; at 1'000'000 it has.
    for (const std::int64_t now : {0, 1'000'000}) {
        UnrollingGame game;
        game.Start();
        game.AdvanceTo(now);
        game.RunBonus("unroll");
        expectVisitOver(game);
    }

    // Here the start itself runs the unrolling, so the visit must be over when Start returns.
    UnrollingGame atStart(R"({"constant": {"gameStartBonusId": "unroll"},
                              "bonus": {"referToXray": {"command": {"nothing": {"context": "global"}}}}})");
    atStart.Start();
    expectVisitOver(atStart);
}

TEST(PatientUnroller, FillsTheHospitalFromTheBackAndThenTheParking) {
    UnrollingGame game;
    game.Start();
    game.AdvanceTo(1'000'000);
    game.RunBonus("unrollToLast");
    for (int car = 1; car < 7; ++car) game.RunBonus("unroll");

    // Seven vans came. The first three patients are at Slot_2, one on the device and two in line,
    // the fourth at Enter, the next two at Slot_1. The seventh is not listed and shows as the one
    // waiting in the parking's queue below.
    EXPECT_THAT(game.Patients(), ElementsAre("Slot_2_device_1_enter", "Slot_2_place_0", "Slot_2_place_1", "Enter",
                                             "Slot_1_device_1_enter", "Slot_1_place_0"));
    EXPECT_EQ(game.Parking().ParkingCarCabinetEntity()->CabinetQueue().WaitingCount(), 1);

    game.Advance(120'000);
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
}

TEST(PatientUnroller, HoldsAPatientAtTheDeskBeforeAFullCabinetUnlessToldToGoOn) {
    for (const auto& [bonus, held] : {std::pair{"unroll", true}, {"unrollAnyway", false}}) {
        UnrollingGame game;
        game.Start();
        // Four walkers, a second apart, fill the therapy queue; the assertion makes sure of it, as
        // otherwise neither bonus would meet a full cabinet.
        for (int walker = 0; walker < 4; ++walker) {
            game.Spawn("therapy");
            game.Advance(1000);
        }
        game.Advance(1000);
        ASSERT_TRUE(game.Cabinet("therapy").CabinetQueue().IsFull());

        game.RunBonus(bonus);
        // A held patient occupies the nurse's device and keeps the car parked; one who goes on
        // leaves both free.
        EXPECT_EQ(game.Cabinet("nurse").HasEmptyDevice(), !held) << bonus;
        EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), held ? 1 : 0) << bonus;
    }
}

TEST(PatientUnroller, WaitsBehindSomeoneWhoIsStillWalkingIn) {
    UnrollingGame game;
    game.Start();
    game.Spawn("check_in");
    // At 1100 the walker has not arrived but already counts in the line, so the unrolled patient
    // is the second to wait.
    game.AdvanceTo(1100);

    game.RunBonus("unroll");
    EXPECT_EQ(game.Cabinet("nurse").CabinetQueue().WaitingCount(), 2);
    game.Advance(60'000);
    EXPECT_EQ(game.Parameter("treated"), 2);
    EXPECT_THAT(game.Units().Entities(), IsEmpty());
}

TEST(PatientUnroller, LeavesACarThatIsStillDrivingIntoALineOfOnePlace) {
    UnrollingGame game;
    // The van alone fills a line of one place. It is still there right after the bonus, and the
    // patient is treated within the next minute instead.
    game.Patch("parkingCabinet", "cars", R"({"lineLength": 1})");
    game.Start();

    game.RunBonus("unroll");
    EXPECT_EQ(game.Parking().ParkingCarCabinetEntity()->CabinetQueue().WaitingCount(), 1);
    game.Advance(60'000);
    EXPECT_EQ(game.Parameter("treated"), 1);
}

TEST(PatientUnroller, StopsWithAnErrorAtWhatItCannotPlay) {
    // Each pair alters one table and gives the error that must follow. In the last, the goal xray
    // leads back to check_in, so playing the goals one after another would never come to an end.
    for (const auto& [tables, message] : {
             std::pair{R"({"unitGoal": {"check_in": {"goal": {"unitGoalWaitTime": {"waitTime": 5}}}}})",
                       "Unsupported Behaviour or Room!"},
             {R"({"illnessSet": {"common": {"illnessesIds": ["cold"]}}})",
              "Unit 2 illness fracture unsupported in current location!"},
             {R"({"illness": {"fracture": {"requiredCabinets": [{"cabinetTypeId": "ambulance"}]}}})",
              "Possible required cabinets equals 0/1"},
             {R"({"illness": {"fracture": {"requiredCabinets": [{"cabinetTypeId": "xray"}]}}})",
              "Can't find required cabinet, id: therapy!"},
             {R"({"unitGoal": {"xray": {"goal": {"unitGoalVisitRoom": {"goalRoomTypeIds": ["xray_room"]}},
                                        "nextGoalId": "check_in"}}})",
              "lead in a circle"},
         }) {
        UnrollingGame game(tables);
        game.Start();
        EXPECT_ERROR(game.RunBonus("unroll"), Error, message);
        // The failed unrolling leaves the van on its parking device.
        EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), 1);
    }
}

} // namespace
} // namespace wardwell
