/*
 * Checks how the container of hospital rooms keeps their order, ids, slots and skills, and what
 * happens when rooms change in the middle of a tick. The tests patch configs first, then start the
 * game, then add or remove rooms and compare the room keys in container order. The parameterised
 * part runs a script from inside a finishing treatment and compares the money earned and the rooms
 * left. Patches have to come before Start, which builds the hospital from the configs.
 */
#include "model/rooms/room_container.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_factory_interface.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

struct RoomContainerTest : testing::Test, FixtureHospital {
    RoomContainer& Rooms() const { return User().RoomContainer(); }

    // The id is drawn before the room exists, because the factory needs it. The insertion runs
    // inside Act, as the other changes driven by these tests do, and a key the factory can't build
    // throws before the container is touched.
    RoomPtr Add(std::string_view key) {
        auto room = Get<IRoomFactory>().Create(Rooms().GenerateNextInstanceId(), *Configs.Manager.RoomTable().At(key));
        Act([&] { Rooms().AddRoom(room); });
        return room;
    }

    // Each key is followed by a space, the last one too, so expected strings must end with a space
    // and an empty hospital gives an empty string.
    std::string Keys() const {
        std::string keys;
        for (const auto& room : Rooms().Rooms()) keys += room->Config().Key + " ";
        return keys;
    }
};

TEST_F(RoomContainerTest, ANewRoomEvictsTheOneInItsSlotAndRunsItsBornBonuses) {
    // The same bonus is listed twice on purpose: a counter of 2 shows that both components ran and
    // that equal ids are not merged.
    Patch("cabinet", "therapy_2",
          R"({"components": [{"roomBornBonus": {"bonusId": "count"}}, {"roomBornBonus": {"bonusId": "count"}}]})");
    Start();
    const auto oldId = Cabinet("therapy").InstanceId();
    NotificationRecorder recorder(Get<INotificationCenterListener>(), Rooms());

    const auto newId = Add("therapy_2")->InstanceId();

    // The order matters: listeners hear of the evicted room before its successor. This must be an
    // ASSERT, since the next lines index the recorded notifications.
    ASSERT_THAT(recorder.Names(),
                testing::ElementsAre("Model.NotificationEntryRemoved", "Model.NotificationEntryAdded"));
    EXPECT_EQ(dynamic_cast<const NotificationEntryRemoved&>(*recorder.Received[0]).InstanceId, oldId);
    EXPECT_EQ(dynamic_cast<const NotificationEntryAdded&>(*recorder.Received[1]).InstanceId, newId);
    EXPECT_EQ(Parameter("counter"), 2);

    Reload();
    EXPECT_EQ(Parameter("counter"), 2) << "loading is not adding";
}

TEST_F(RoomContainerTest, NewRoomsFillTheLatestGapsFirstAndALoadRenumbersInThatOrder) {
    Start();
    ASSERT_EQ(Keys(), "reception nurse_1 therapy_1 parking pharmacy ");
    // This leaves two gaps, at the second and fourth places. The x-ray comes first and takes the
    // fourth, the nurse takes the second, and the ambulance bay finds no gap and goes to the end.
    Rooms().RemoveRoomsInSlot(101);
    Rooms().RemoveRoom(&Configs.Manager.RoomTypeTable().At("parking_yard"));
    for (const auto* key : {"xray_1", "nurse_2", "ambulance_parking_cab"}) Add(key);

    const auto expected = "reception nurse_2 therapy_1 xray_1 pharmacy ambulance_parking_cab ";
    EXPECT_EQ(Keys(), expected);
    Reload();
    EXPECT_EQ(Keys(), expected);
    // Loading numbers the six rooms from 1 in container order, so the fourth place has id 4 and
    // the next free id is 7, whatever ids were handed out before.
    EXPECT_EQ(Rooms().Find(4)->Config().Key, "xray_1");
    EXPECT_EQ(Rooms().GenerateNextInstanceId(), 7);
}

TEST_F(RoomContainerTest, RoomSkillsAddUpAndCompound) {
    const auto granting = [](int value) {
        return Format(R"({{"components": [{{"cabinetComponentSkill": {{"skillId": "noAds", "value": "{0}"}}}}]}})",
                      value);
    };
    Patch("cabinet", "nurse_1", granting(-50));
    Patch("drugStore", "pharmacy", granting(60));
    Start();

    // The sum is -50 + 60 = 10, while the multiplier compounds: 0.5 * 1.6 = 0.8, which is -20
    // percent. A skill that no room grants gives 0, not an error.
    EXPECT_EQ(Rooms().GetRawSumSkillGlobal("noAds"), 10);
    EXPECT_EQ(Rooms().GetRawMultiplierSkillGlobal("noAds"), -20);
    EXPECT_EQ(Rooms().GetRawMultiplierSkillGlobal("earningSum"), 0);
}

TEST_F(RoomContainerTest, ResettingTheQueuesEmptiesTheCabinetsAndDropsTheAmbulanceBay) {
    Start();
    Add("ambulance_parking_cab");
    Spawn("therapy");
    Spawn("therapy");
    Advance(4000);
    // Guards the test itself: without a patient in treatment, the checks after the reset would
    // pass for nothing.
    ASSERT_FALSE(Cabinet("therapy").HasEmptyDevice());

    Rooms().ResetAllQueues();

    EXPECT_TRUE(Cabinet("therapy").HasEmptyDevice());
    EXPECT_TRUE(Cabinet("therapy").CabinetQueue().IsEmpty());
    EXPECT_FALSE(Rooms().ContainsCabinet("ambulance"));
}

TEST_F(RoomContainerTest, RefusesMisuse) {
    Start();
    EXPECT_ERROR(Rooms().IsCabinetUnlocked("therapy_1"), Error, "Cabinet does not exists");
    EXPECT_ERROR(Rooms().RemoveRoom(nullptr), ArgumentNullError, "typeConfig");
    EXPECT_ERROR(Add("parking"), Error, "RoomFactory: Failed to create room parking");
    // Id 1 already belongs to a room of the started hospital, so the container refuses the second
    // one by id.
    EXPECT_ERROR(Rooms().AddRoom(Get<IRoomFactory>().Create(1, Configs.Manager.CabinetTable().At("xray_1"))),
                 DuplicateKeyError, "1");
}

struct ScriptInTickCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // Pasted between the brackets of a JSON array, so it may hold several commands separated by
    // commas.
    const char* Commands;
    /// Therapy pays 10 for the treatment that runs the script, and the x-ray 100 if it is still there to finish its
    /// own.
    int Earned;
    const char* Rooms;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it.
void PrintTo(const ScriptInTickCase& script, std::ostream* stream) {
    *stream << script.Name;
}

struct ScriptInTickTest : RoomContainerTest, testing::WithParamInterface<ScriptInTickCase> {};

TEST_P(ScriptInTickTest, MayChangeTheRoomsUnderTheRunningTreatment) {
    Configs.Storage->Merge(Format(
        R"({{"bonus": {{"countTreatment": {{"command": {{"all": {{"context": "global", "items": [{0}]}}}}}}}}}})",
        GetParam().Commands));
    // Used by the refill case, which puts a patient straight into the therapy device: one therapy
    // visit, then the patient walks out.
    Configs.Storage->Merge(R"({"unitGoal": {"treatedOnce": {"nextGoalId": "walk_out",
        "goal": {"unitGoalVisitRoom": {"goalRoomTypeIds": ["therapy_room"]}}}}})");
    Patch("cabinet", "xray_1", R"({"timeBase": 5})");
    Start();
    Add("xray_1");
    Spawn("therapy");
    Spawn("xray");
    const auto before = Money();

    // Nothing may be paid up to here, so all the money counted below comes from the treatments
    // that end between this moment and 20,000.
    AdvanceTo(7399);
    EXPECT_EQ(Money(), before);
    AdvanceTo(20'000);

    EXPECT_EQ(Money() - before, GetParam().Earned);
    EXPECT_EQ(Keys(), GetParam().Rooms);
}

// 110 means that both rooms paid, 10 means that the x-ray was replaced or lost its patient. The
// therapy treatment pays its 10 even when its own script removes the room. The refill case earns
// 30, three therapy payments, because a refilled patient runs the script again on finishing.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ScriptInTickTest,
    testing::Values(
        ScriptInTickCase{"RemovesItself", R"({"removeCabinet": {"context": "user", "roomType": "therapy_room"}})", 110,
                         "reception nurse_1 parking pharmacy xray_1 "},
        ScriptInTickCase{"ReplacesItself", R"({"addCabinet": {"context": "user", "cabinetId": "therapy_2"}})", 110,
                         "reception nurse_1 therapy_2 parking pharmacy xray_1 "},
        ScriptInTickCase{"ReplacesARoomThatIsDue", R"({"addCabinet": {"context": "user", "cabinetId": "xray_2"}})", 10,
                         "reception nurse_1 therapy_1 parking pharmacy xray_2 "},
        ScriptInTickCase{"AddsRooms", R"({"addCabinet": {"context": "user", "cabinetId": "nurse_2"}},
                             {"addCabinet": {"context": "user", "cabinetId": "ambulance_parking_cab"}})",
                         110, "reception nurse_1 therapy_1 parking pharmacy xray_1 nurse_2 ambulance_parking_cab "},
        ScriptInTickCase{"ResetsThePatients", R"({"resetPatients": {"context": "user"}})", 10,
                         "reception nurse_1 therapy_1 parking pharmacy xray_1 "},
        ScriptInTickCase{"RefillsTheDeviceAfterAReset", R"({"resetPatients": {"context": "user"}},
                             {"bornUnitInCabinetDevice": {"context": "user", "unitTypeId": "patient",
                                                          "cabinetTypeId": "therapy", "goalId": "treatedOnce"}})",
                         30, "reception nurse_1 therapy_1 parking pharmacy xray_1 "},
        ScriptInTickCase{"ResetsTheHospital", R"({"resetHospital": {"context": "user"}})", 10, ""}),
    testing::PrintToStringParamName());

} // namespace
} // namespace wardwell
