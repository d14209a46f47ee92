/*
 * Follows patients through a cabinet: the walk up the line, the treatment in a device, the pay and
 * the way out. The line holds a unit back until it has stopped walking; a free device then takes
 * it and schedules its treatment. Tests advance the clock to exact ticks, often to both sides of a
 * change. The fixture does not start the game, so a test can patch configs first and must then
 * call Start.
 */
#include <gtest/gtest.h>

#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

// A patient spawned at 0 joins the line at 1000, stands at its back at 1500 and at its front at 1900, reaches the
// device at 2400 and is done at 7400.
struct CabinetTest : testing::Test, FixtureHospital {
    CabinetEntity& Therapy() const { return Cabinet("therapy"); }
    ICabinetQueue& Line() const { return Therapy().CabinetQueue(); }
    CabinetDevice& Device(std::size_t index = 0) const { return *Therapy().Devices().at(index); }
};

TEST_F(CabinetTest, APatientWalksUpTheLineIsTreatedAndPays) {
    Patch("cabinetType", "therapy", R"({"numDevicesAtCreate": 2})");
    Start();
    const auto patient = Spawn("therapy");
    NotificationRecorder recorder(Get<INotificationCenterListener>(), Device());

    for (const auto& [time, place] : {std::pair{999, -1}, {1499, 2}, {1500, 1}, {1899, 0}}) {
        AdvanceTo(time);
        EXPECT_EQ(Line().IndexOf(*patient), place) << time;
    }
    // Place 0 is given to a unit that is still on its way there, so a pop yields null until it
    // arrives at 1900.
    EXPECT_EQ(Line().TryPop(), nullptr) << "still walking to the front";

    AdvanceTo(1900);
    EXPECT_EQ(Device().UnitEntity(), patient);
    EXPECT_TRUE(Device(1).IsFree());
    // Taken at 1900, the patient walks for 500 ticks and is treated for 5000, which gives 2400 and
    // 7400.
    EXPECT_EQ(Device().StartAt(), 2400);
    EXPECT_EQ(Therapy().NextTickAt(), 7400);

    AdvanceTo(7400);
    EXPECT_EQ(Money(), 1010);
    EXPECT_EQ(Parameter("treated"), 1);
    EXPECT_EQ(WhereIs(*patient), "Exit");
    EXPECT_THAT(recorder.Names(),
                testing::ElementsAre("Model.NotificationDeviceProfit", "Model.NotificationDeviceWorkComplete"));
    EXPECT_EQ(Therapy().NextTickAt(), NeverTick);
}

TEST_F(CabinetTest, ACrowdIsServedInOrderAndThoseBeyondTheCapacityAreTurnedAway) {
    Start();
    const std::vector crowd{Spawn("therapy"), Spawn("therapy"), Spawn("therapy"), Spawn("therapy")};

    AdvanceTo(1000);
    EXPECT_EQ(Line().WaitingCount(), 3);
    // A unit in the buffer counts as waiting but has no place number.
    EXPECT_EQ(Line().IndexOf(*crowd[1]), -1) << "in the buffer";
    EXPECT_TRUE(crowd[3]->TriggerCurseVfx());
    EXPECT_ERROR(Line().ForcePush(crowd[3]), Error, "Line has no space to force push");

    AdvanceTo(7399);
    // Contain leaves out the unit standing at the front, so it does not answer whether a unit is
    // still waiting.
    EXPECT_FALSE(Line().Contain(*crowd[1])) << "at the front";
    EXPECT_TRUE(Line().Contain(*crowd[2]));
    EXPECT_EQ(Line().NextTickAt(), NeverTick);

    // A successor needs 500 ticks to reach the device and 5000 for the treatment, so they follow
    // 5500 apart. Three patients pay 10 each; the one turned away pays nothing.
    for (const auto& [time, next] : {std::pair{7400, crowd[1]}, {12'900, crowd[2]}, {18'400, nullptr}}) {
        AdvanceTo(time);
        EXPECT_EQ(Device().UnitEntity(), next) << time;
    }
    EXPECT_EQ(Money(), 1030);
}

TEST_F(CabinetTest, AUnitThatTheTreatmentsBonusSeatsOnTheSameDeviceStaysThere) {
    // The bonus runs while the treatment is being finished: it resets the patients and seats a new
    // one in the device just used. Finishing must not empty the device after that, or the new
    // unit, whose id is the next one, would be lost.
    Configs.Storage->Merge(R"({"bonus": {"countTreatment": {"command": {"all": {"context": "global", "items": [
        {"resetPatients": {"context": "user"}},
        {"bornUnitInCabinetDevice": {"context": "user", "cabinetTypeId": "therapy", "goalId": "check_in", "unitTypeId": "vip"}}]}}}}})");
    Start();
    const auto patient = Spawn("therapy");
    AdvanceTo(7400);

    EXPECT_TRUE(Device().Holds(patient->Id() + 1));
}

TEST_F(CabinetTest, ALineOfOnePlaceHandsItToTheBufferAtThePop) {
    Start();
    const auto line = Get<ICabinetQueue::IFactory>().Create(1);
    const std::vector units{Spawn("walk_out"), Spawn("walk_out"), Spawn("walk_out")};
    // The first unit has arrived and can be popped. The second walks until 500, which becomes the
    // line's next tick once it has moved from the buffer to place 0.
    units[0]->CompleteMovement();
    units[1]->SetMovement({.FinishAt = 500});
    line->Push(units[0]);
    line->Push(units[1]);

    EXPECT_ERROR(line->Push(units[2]), Error, "Line (_line and _buffer) has no space");
    EXPECT_EQ(line->TryPop(), units[0]);
    EXPECT_EQ(line->IndexOf(*units[1]), 0);
    EXPECT_EQ(line->WaitingCount(), 1);
    EXPECT_EQ(line->NextTickAt(), 500) << "it is still walking in";
    EXPECT_ERROR(Get<ICabinetQueue::IFactory>().Create(0), ArgumentError, "capacity is invalid");
}

TEST_F(CabinetTest, APatientCanBeForcedThroughWithoutTimeOrPay) {
    Start();
    const auto patient = Spawn("therapy");
    AdvanceTo(1000);
    EXPECT_EQ(Therapy().ForceToStartProcessingUnit(), -1) << "not at the front yet";

    // Puts the patient at the front without the walk, so that the forced start finds a unit
    // instead of returning -1.
    Line().ForceQueueFlattening();
    EXPECT_EQ(WhereIs(*patient), "Slot_1_place_0");
    EXPECT_EQ(Therapy().ForceToStartProcessingUnit(), patient->Id());
    // A forced treatment is timed from tick 0 although the clock is at 1000, so 0 must count as a
    // real start and not as an unset one.
    EXPECT_EQ(Device().StartAt(), 0);
    EXPECT_EQ(Device().DoneAt(), 5000);
    Therapy().Recalculate();
    EXPECT_EQ(Device().DoneAt(), 5000) << "a treatment that starts at 0 is still scheduled";
    EXPECT_LT(patient->Movement().FinishAt, Now());
    EXPECT_ERROR(Therapy().ForcePutUnitIntoEmptyDevice(patient), Error, "There are currently no empty devices!");

    Therapy().ForceToFinishProcessingUnit(patient->Id());
    EXPECT_TRUE(Device().IsFree());
    EXPECT_EQ(Parameter("treated"), 1);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(CabinetTest, AnAmbulanceWaitsForItsTapAndLeavesAtOnce) {
    Configs.Storage->Merge(R"({
        "unitGoal": {"unload": {"goal": {"unitGoalVisitRoom": {"goalRoomTypeIds": ["ambulance_bay"]}}}},
        "bonus": {"gameStart": {"command": {"addCabinet": {"context": "user", "cabinetId": "ambulance_parking_cab"}}}}})");
    Patch("cabinetType", "ambulance",
          R"({"deviceMechanic": {"deviceMechanicClickOnUnit": {"onUnitReleaseSounds": ["a", "b"]}}})");
    Start();
    auto& device = *Cabinet("ambulance").Devices().front();
    // A click on the empty device does nothing: the sounds below still begin with a, and three
    // departures are reported, not four.
    device.DeviceClicked();

    for (const auto* sound : {"a", "b", "a"}) {
        const auto unit = Spawn("unload");
        Advance(100'000);
        ASSERT_EQ(device.DoneAt(), NeverTick);
        const auto before = Money();

        device.DeviceClicked();
        EXPECT_EQ(unit->TriggerUnitSoundKey(), sound);
        Advance(0);
        EXPECT_EQ(Money() - before, 50);
    }
    EXPECT_EQ(Analytics.Sent("ambulance"),
              std::vector(3, AnalyticsParameters{{"action", "send"}, {"number_outside", 1}}));
}

TEST_F(CabinetTest, ShiftsKeepWithinTheWorkAndLeaveNeverAlone) {
    Start();
    // Runs from 100 to 200. Skipping 30 moves the start to 130, reducing by 20 moves the end to
    // 180, and the delay of 5 shifts both, giving 135 and 185. That leaves 50, so 51 is refused.
    Device().Reset(nullptr, 100, 200);
    Device().SaveSkipWorkDuration(30);
    Device().SaveReduceWorkDuration(20);
    Device().SaveDelayWork(5);
    EXPECT_EQ(std::pair(Device().StartAt(), Device().DoneAt()), std::pair(135L, 185L));
    EXPECT_ERROR(Device().SaveSkipWorkDuration(51), Error, "Can't skip more");
    EXPECT_ERROR(Device().SaveReduceWorkDuration(51), Error, "Can't reduce more");

    // An endless treatment has no end to shift, so the arithmetic must leave NeverTick as it is.
    Device().SetDoneAt(NeverTick);
    Device().SaveReduceWorkDuration(20);
    Device().SaveDelayWork(-5);
    EXPECT_EQ(Device().DoneAt(), NeverTick);
}

TEST(Cabinet, NeedsADeviceAndRefusesCountsThatWouldFillTheMemory) {
    // Start has to refuse the huge counts with an error before it sets memory aside for them, so
    // the patch must come before it.
    for (const auto& refusal : {std::pair{R"({"numDevicesAtCreate": 0})",
                                          "Cabinet type: therapy NumDevicesAtCreate = 0 but should be at least 1!"},
                                {R"({"numDevicesAtCreate": 2147483647})", "therapy starts with more than 1000 devices"},
                                {R"({"lineLength": 2147483647})", "A line of 2147483647 places"}}) {
        FixtureHospital game;
        game.Patch("cabinetType", "therapy", refusal.first);
        EXPECT_ERROR(game.Start(), Error, refusal.second);
    }
}

} // namespace
} // namespace wardwell
