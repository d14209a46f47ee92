/*
 * Sends cars into a parking whose car side and passenger side have matching lots, and checks how
 * lots fill, when they are freed again and what is refused. A car takes a lot and a bonus bears
 * its passenger, who goes off on a visit; the car waits until that same passenger is back.
 * LongVisits makes the visits last 90 seconds, so that nobody returns while SendCars is still
 * filling the lots.
 */
#include <gmock/gmock.h>

#include "model/notifications/notifications.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_entity.h"
#include "model/parking/parking_passenger_cabinet_entity.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using testing::ElementsAre;

/// Passengers stay away for a minute and a half, so the lots fill up.
constexpr auto LongVisits = R"({
    "unitGoal": {"check_in": {"goal": {"unitGoalWaitTime": {"waitTime": 90000}}}},
    "bonus": {"reset": {"command": {"resetPatients": {"context": "user"}}}}})";

// Leaves two seconds after each car, the last one included, so that it can arrive before the test
// looks at the lots.
void SendCars(FixtureHospital& game, int count) {
    for (int car = 0; car < count; ++car) {
        game.RunBonus("car");
        game.Advance(2000);
    }
}

TEST(Parking, GrowsByWholeLevelsOnBothSidesAndLoadsEmpty) {
    FixtureHospital game(LongVisits);
    game.Start();
    SendCars(game, 1);
    // Asking for one device adds a whole level: each side goes from 6 lots to 12, which makes 24
    // in the two together.
    game.Act([&] { game.Parking().CreateAndAddDevice(); });
    game.Reload();

    EXPECT_EQ(game.Parking().Level(), 2);
    EXPECT_EQ(game.Parking().ParkingCarCabinetEntity()->DevicesCount(), 12);
    EXPECT_EQ(game.Parking().ParkingPassengerCabinetEntity()->DevicesCount(), 12);
    EXPECT_EQ(game.Parking().Devices().size(), 24u);
    // The car sent above is not part of the save, so its lot is free after the load.
    EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), 0);

    const auto& factory = game.Get<ParkingEntity::IFactory>();
    // Level 0 is valid and has no lots, so there is no empty one either. The levels 3 and -1 lie
    // outside the range and throw.
    EXPECT_FALSE(factory.Create(9, game.Parking().Config(), 0)->HasEmptyDevice());
    EXPECT_ERROR(factory.Create(9, game.Parking().Config(), 3), ArgumentOutOfRangeError, "level");
    EXPECT_ERROR(factory.Create(9, game.Parking().Config(), -1), ArgumentOutOfRangeError, "level");
}

TEST(Parking, FillsTheGroundThenUndergroundThenItsLine) {
    FixtureHospital game(LongVisits);
    game.Start();
    // Four cars fit on the ground and two underground, so the seventh has to wait in line.
    SendCars(game, 7);

    const auto& cars = *game.Parking().ParkingCarCabinetEntity();
    std::vector<std::string> places;
    for (const auto& lot : cars.Devices())
        places.push_back(game.WhereIs(*lot->UnitEntity()) + " " +
                         game.WhereIs(*game.Units().GetById(lot->LinkedUnitId())));
    EXPECT_THAT(places,
                ElementsAre("Car_Lot_0 Passenger_Lot_0", "Car_Lot_1 Passenger_Lot_1", "Car_Lot_2 Passenger_Lot_2",
                            "Car_Lot_3 Passenger_Lot_3", "Car_Lot_Underground Passenger_Lot_Underground",
                            "Car_Lot_Underground Passenger_Lot_Underground"));
    EXPECT_FALSE(game.Parking().HasEmptyDevice());
    EXPECT_EQ(cars.CabinetQueue().WaitingCount(), 1);

    // Taken before the clock moves, because the car leaves the line once it gets a lot. By 93000
    // the first passenger has waited out the 90 seconds and come back, which frees lot 0.
    const auto waiting = cars.CabinetQueue().WaitingUnits().front();
    game.AdvanceTo(93'000);
    EXPECT_EQ(cars.Devices()[0]->UnitEntity(), waiting);
}

TEST(Parking, ACarLeavesWhenItsOwnPassengerIsBack) {
    FixtureHospital game(LongVisits);
    game.Start();
    SendCars(game, 2);
    // The same index on the two sides belongs to one pair, so car lot 1 goes with passenger lot 1.
    const auto& carLots = game.Parking().ParkingCarCabinetEntity()->Devices();
    const auto car = carLots[1]->UnitEntity();
    const auto passenger = game.Units().GetById(carLots[1]->LinkedUnitId());
    const NotificationRecorder heard(game.Get<INotificationCenterListener>(),
                                     *game.Parking().ParkingPassengerCabinetEntity()->Devices()[1]);

    // Ends the visit early for this passenger alone, who then heads back to the car. The way takes
    // 1500: at 1499 the car still stands, and one tick later it is on its way to the exit.
    game.Act([&] { passenger->SetGoal(nullptr); });
    game.Advance(1499);
    EXPECT_EQ(game.WhereIs(*passenger), "Passenger_Lot_1");
    EXPECT_EQ(game.WhereIs(*car), "Car_Lot_1");

    game.Advance(1);
    EXPECT_TRUE(passenger->IsSuspended());
    EXPECT_EQ(game.WhereIs(*car), "Exit");
    // The other passenger is still away, so the first car keeps its lot.
    EXPECT_FALSE(carLots[0]->IsFree());
    EXPECT_TRUE(carLots[1]->IsFree());
    EXPECT_THAT(heard.Names(), ElementsAre(NotificationParkingDeviceLocked::NotificationName,
                                           NotificationDeviceWorkComplete::NotificationName));
}

TEST(Parking, RefusesAStrangerAndAForcedDepartureWithoutThePassenger) {
    FixtureHospital game(LongVisits);
    game.Start();
    auto& passengers = *game.Parking().ParkingPassengerCabinetEntity();
    const auto stranger = game.Spawn("check_in");
    EXPECT_FALSE(passengers.CanEnter(*stranger));

    SendCars(game, 1);
    // CanEnter now says yes because a car is parked; whether this unit is its passenger is checked
    // in Enter, which throws before a lot is taken.
    EXPECT_TRUE(passengers.CanEnter(*stranger));
    EXPECT_ERROR(passengers.Enter(stranger), Error, "not the passenger of a parked car");
    EXPECT_EQ(passengers.UsedDevicesCount(), 0);
    // Ids follow the order of birth, so the stranger is 1 and the car is 2. Its passenger is away,
    // and the lot cannot be finished.
    EXPECT_ERROR(game.Parking().ParkingCarCabinetEntity()->ForceToFinishProcessingUnit(2), Error, "device still busy!");
}

TEST(Parking, ABonusThatFailsAfterBearingThePassengerBearsNoSecondOne) {
    FixtureHospital game(LongVisits);
    // The passenger is born before the unknown function fails, so the bonus fails with half its
    // work done.
    game.Configs.Storage->Merge(R"({"bonus": {"faulty": {"command": {"all": {"context": "global", "items": [
        {"executeBonus": {"context": "global", "bonusId": "passengerWithCold"}}, {"typo": {"context": "global"}}]}}}}})");
    game.Patch("unitType", "car", R"({"spawnOnParkingBonusId": "faulty"})");
    game.Start();
    game.RunBonus("car");

    const LogRecorder log;
    game.Advance(20'000);
    // One car and one passenger. Running the bonus again on later ticks would bring more units and
    // more than the one logged error.
    EXPECT_EQ(game.Units().Entities().size(), 2u);
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("No function [typo] found")));
}

TEST(Parking, ResettingThePatientsFreesEveryLotAndTheLine) {
    FixtureHospital game(LongVisits);
    game.Start();
    // Six cars get a lot and three stand in line, so the reset meets units in both places.
    SendCars(game, 9);

    game.RunBonus("reset");
    game.Advance(5000);
    EXPECT_EQ(game.Parking().GetCurrentUsedCarDevicesCount(), 0);
    EXPECT_TRUE(game.Parking().ParkingCarCabinetEntity()->CabinetQueue().IsEmpty());
    EXPECT_TRUE(game.Units().Entities().empty());
}

} // namespace
} // namespace wardwell
