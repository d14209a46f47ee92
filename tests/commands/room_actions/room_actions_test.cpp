/*
 * Drives a player's room actions, such as buying, speeding up, upgrading, boosting and collecting,
 * on a fixture hospital whose clock the tests control. They compare money, saves, analytics events
 * and notifications after an action. Refusals go through one helper that takes a snapshot before
 * the action and demands the same state afterwards. Table patches come before the start, and the
 * therapy cabinet is looked up on each use, since a tier change replaces it and its instance id.
 */
#include <gtest/gtest.h>

#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/behaviours/cabinet_behaviour.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_entity.h"
#include "model/player/trigger_service.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using testing::ElementsAre;

struct RoomActionsTest : testing::Test, FixtureHospital {
    ICommandHandler& Player() const { return Get<ICommandHandler>(); }
    CabinetEntity& Therapy() const { return Cabinet("therapy"); }
    std::int64_t TherapyId() const { return Therapy().InstanceId(); }

    template <class Room>
    std::shared_ptr<Room> The() const {
        return User().RoomContainer().FindFirst<Room>();
    }

    static AnalyticsParameters Upgrade(const char* type, int level) {
        return {{"name", "therapy"}, {"type", type}, {"level", level}};
    }

    // A refusal must leave no trace: the saved state, the number of saves and the number of
    // analytics events have to match. Tests that expect a narrower type than Error name it.
    template <class Kind = Error>
    void ExpectRefused(const std::function<void()>& action, const std::string& message) {
        const auto before = std::tuple(Save(), Outside.Saves, Analytics.Events.size());
        EXPECT_ERROR(action(), Kind, message);
        EXPECT_EQ(std::tuple(Save(), Outside.Saves, Analytics.Events.size()), before) << message;
    }
};

TEST_F(RoomActionsTest, AFrameSignalsUntilItIsCompletedAndItsCabinetKeepsItsId) {
    Start();
    // Bought at 5,000 with a wait of 60,000 ms, the frame would be due at 65,000; two ads take off
    // 10,000 each, so it is due at 45,000.
    Advance(5000);
    Player().BuyRoom("xray_frame");
    Player().SpeedUpFrameByAds("xray_frame");
    Player().SpeedUpFrameByAds("xray_frame");
    EXPECT_EQ(Money("hard"), 50);
    // One save for the purchase and one for each ad.
    EXPECT_EQ(Outside.Saves, 3);
    EXPECT_EQ(Analytics.Sent("department_skip_time").at(0),
              (AnalyticsParameters{{"name", "xray"}, {"wait_time", 60L}, {"timer", 60L}, {"skip_time", 10}}));

    // Reloading proves that the shortened wait is saved. The recorder comes afterwards because it
    // needs the reloaded frame.
    Reload();
    const auto frame = The<FrameEntity>();
    NotificationRecorder recorder(Get<INotificationCenterListener>(), *frame);
    AdvanceTo(44'999);
    EXPECT_TRUE(recorder.Received.empty());
    Game().SetTicks(50'000);
    // A finished frame signals again on a second tick at the same time, so two notifications
    // arrive.
    Game().SetTicks(50'000);
    EXPECT_EQ(recorder.Received.size(), 2U);
    EXPECT_EQ(Analytics.Sent("department_completed").at(0),
              (AnalyticsParameters{{"name", "xray"}, {"reason", "timer"}, {"wait_time", 60L}, {"timer", 20L}}));

    Player().CompleteFrame("xray_1", frame->InstanceId());
    EXPECT_EQ(Cabinet("xray").InstanceId(), frame->InstanceId());
    EXPECT_EQ(The<FrameEntity>(), nullptr);
    ExpectRefused([&] { Player().BuyRoom("xray_frame"); },
                  "BuyRoomCommand: checker failed with error AlreadyBuilt, roomId: xray_frame");
}

TEST_F(RoomActionsTest, GoldBuysAndFinishesAFrameButIsNotTakenWithoutOne) {
    Start();
    LogRecorder log;
    // Without a frame the action logs an error instead of throwing, and takes no gold: 50 - 20 - 7
    // leaves the 23 checked at the end.
    Player().SpeedUpFrameByGold("xray_frame", 7);
    EXPECT_THAT(log.Errors, ElementsAre("no frame Error"));

    Advance(5000);
    Player().BuyRoomGold("xray_frame", 20);
    ExpectRefused([&] { Player().SpeedUpFrameByGold("xray_frame", 31); }, "not enough money");
    Player().SpeedUpFrameByGold("xray_frame", 7);
    // The clock stands still; a tick at the same time is enough to finish the frame.
    Game().SetTicks(5000);

    EXPECT_EQ(Money("hard"), 23);
    EXPECT_EQ(Analytics.Sent("department_completed").at(0).at(1), (AnalyticsParameter{"reason", "hard"}));
}

TEST_F(RoomActionsTest, UpgradesArePaidReportedSavedAndCapped) {
    Start();
    Spawn("therapy");
    AdvanceTo(3000);
    NotificationRecorder recorder(Get<INotificationCenterListener>(), Therapy());

    Player().UpgradeCabinetTimer(TherapyId());
    // The treatment counts from 2400 and now lasts 4615 ms, so the next tick is at 7015.
    EXPECT_EQ(User().NextTickAt(), 2400 + 4615) << "the running treatment is shortened";
    Player().UpgradeCabinetTimer(TherapyId());
    Player().UpgradeCabinetDevicesCount(TherapyId());
    Player().UpgradeCabinetDevicesCount(TherapyId());
    Player().UpgradeCabinetLevel(TherapyId());

    // Timer twice, devices twice and level once cost 940, which leaves 60.
    EXPECT_EQ(Money(), 1000 - 100 - 200 - 200 - 400 - 40);
    // All five upgrades notify, but the level step inside a tier sends no analytics event, so four
    // are reported.
    EXPECT_EQ(recorder.Received.size(), 5U);
    EXPECT_THAT(Analytics.Sent("department_upgrade"),
                ElementsAre(Upgrade("procedure_time", 2), Upgrade("procedure_time", 3), Upgrade("number_of_devices", 2),
                            Upgrade("number_of_devices", 3)));

    Reload();
    EXPECT_EQ(Therapy().AbsoluteLevel(), 2);
    ExpectRefused([&] { Player().UpgradeCabinetTimer(TherapyId()); },
                  "UpgradeCabinetTimerCommand: Check result failed: UpgradeCapReached");
    ExpectRefused([&] { Player().UpgradeCabinetDevicesCount(TherapyId()); },
                  "UpgradeDevicesInCabinetCommand: Check result failed: UpgradeCapReached");
}

TEST_F(RoomActionsTest, ATierUpHandsDevicesLineAndPatientsToTheNewCabinet) {
    Patch("cabinet", "therapy_2", R"({"timeBase": 2, "timeLevelDenominator": 0})");
    Start();
    const auto treated = Spawn("therapy");
    const auto waiting = Spawn("therapy");
    AdvanceTo(3000);
    Player().UpgradeCabinetTimer(TherapyId());
    Player().UpgradeCabinetLevel(TherapyId());
    const auto oldId = TherapyId();
    // A weak pointer does not keep the old cabinet alive, so its expiry proves that no owner is
    // left after the swap.
    const std::weak_ptr<CabinetEntity> old = Therapy().weak_from_this();
    NotificationRecorder recorder(Get<INotificationCenterListener>(), Therapy());

    Player().UpgradeCabinetLevel(oldId);

    EXPECT_TRUE(old.expired());
    const auto& replaced = dynamic_cast<const NotificationRoomReplaced&>(*recorder.Received.at(0));
    EXPECT_EQ(std::pair(replaced.OldInstanceId, replaced.NewInstanceId), std::pair(oldId, TherapyId()));
    EXPECT_EQ(Analytics.Sent("department_upgrade").back(), Upgrade("tier_up", 3));
    EXPECT_EQ(Therapy().AbsoluteLevel(), 3);
    EXPECT_EQ(Therapy().TimerUpgradeLevel(), 2);
    // Addresses are compared because a device or patient still tied to the old cabinet would point
    // to a room that is gone.
    EXPECT_EQ(Therapy().Devices().at(0)->CabinetEntity().get(), &Therapy());
    for (const auto& unit : {treated, waiting})
        EXPECT_EQ(dynamic_cast<const CabinetBehaviour&>(*unit->Behaviour()).RoomEntity().get(), &Therapy());

    const auto before = Money();
    AdvanceTo(4400 + 2500);
    EXPECT_EQ(Money() - before, 2 * 32) << "both are treated at the new tier's speed and price";

    // Three upgrades lead from level 3 to 6, which is the cap. The wallet is refilled before each
    // one, so that a lack of money does not stop the climb.
    for (int level = 3; level < 6; ++level) {
        User().Wallet().Set("soft", 640);
        Player().UpgradeCabinetLevel(TherapyId());
    }
    ExpectRefused([&] { Player().UpgradeCabinetLevel(TherapyId()); }, "Check result failed: UpgradeCapReached");
}

TEST_F(RoomActionsTest, ANextTierThatCannotBeBuiltLeavesTheDepartmentStanding) {
    // The patch breaks therapy_2, so the upgrade to level 2 still works and the next one, which
    // would change the tier, fails.
    Patch("cabinet", "therapy_2", R"({"cabinetTypeId": "gone"})");
    Start();
    Player().UpgradeCabinetLevel(TherapyId());

    EXPECT_ERROR(Player().UpgradeCabinetLevel(TherapyId()), Error, "The cabinet type of cabinet therapy_2");
    EXPECT_EQ(Therapy().AbsoluteLevel(), 2);
}

TEST_F(RoomActionsTest, NurseDesksAndParkingLevelsAreBoughtInOrder) {
    Start();
    const auto reception = The<ReceptionEntity>()->InstanceId();
    // The returned action copies the index, because that parameter no longer exists when the
    // action runs.
    const auto buyDesk = [&](int index) { return [=, this] { Player().BuyRoomAtReceptionCommand(reception, index); }; };
    ExpectRefused(buyDesk(0),
                  "Checker error AlreadyBuilt for reception instance id 1, config key: reception, room index: 0");
    ExpectRefused(buyDesk(2), "CapReached");
    ExpectRefused(buyDesk(-1), "Invalid index");
    // Index 0 belongs to slot 101 and index 1 to slot 102. With the first desk gone, the second
    // cannot be bought until the first is back.
    User().RoomContainer().RemoveRoomsInSlot(101);
    ExpectRefused(buyDesk(1), "NoPreviousUpgrade");
    buyDesk(0)();
    buyDesk(1)();
    EXPECT_EQ(User().RoomContainer().FindRoomInSlot(102)->Config().Key, "nurse_2");

    const auto enlarge = [&] { Player().UpgradeParkingDevicesCount(Parking().InstanceId()); };
    enlarge();
    enlarge();
    ExpectRefused<InvalidOperationError>(enlarge, "Next level unavailable: UpgradeCapReached");
    EXPECT_EQ(Parking().DevicesCount(), 18);
    EXPECT_EQ(Money(), 1000 - 100 - 150 - 300);
    EXPECT_EQ(Analytics.Sent("parking_upgrade").back(), (AnalyticsParameters{{"level", 3}}));
}

TEST_F(RoomActionsTest, TheDrugStorePaysOnlyWhenDone) {
    Start();
    const auto store = The<DrugStoreEntity>();
    const auto collect = [&] {
        Player().TakeIncomeDrugStore(store->InstanceId(), {Configs.Manager.Constant().SoftCurrencyIdRef(), 75});
    };
    ExpectRefused(collect, "TakeIncomeDrugStoreCommand: Check for done result failed: False");

    AdvanceTo(30'000);
    NotificationRecorder recorder(Get<INotificationCenterListener>(), *store);
    BigInteger triggered;
    // Adds up the trigger counts: collecting 75 must be reported as a count of 75, not as a single
    // event.
    const auto subscription =
        Get<TriggerService>().OnTrigger.Subscribe([&](const auto&, const auto& count) { triggered += count; });
    collect();

    EXPECT_EQ(Money(), 1075);
    EXPECT_EQ(triggered, 75);
    EXPECT_THAT(recorder.Names(), ElementsAre("Model.NotificationDeviceProfit"));
}

TEST_F(RoomActionsTest, ABoostRunsItsBonusForEachCabinetThatIsNotBoostedByThen) {
    // A run of boostNurses adds to the counter and then runs boostTherapy, which switches on the
    // boost that nurses are tested for.
    Configs.Storage->Merge(R"({"bonus": {"boostNurses": {"command": {"all": {"context": "global", "items": [
        {"executeBonus": {"context": "global", "bonusId": "count"}},
        {"executeBonus": {"context": "global", "bonusId": "boostTherapy"}}]}}}}})");
    Patch("cabinetType", "nurse",
          R"({"title": "Nurse", "timeBoostSkillId": "therapyBoost", "timeBoostBonusId": "boostNurses",
                                      "timeBoostPrice": {"moneyId": "hard", "amount": "30"}})");
    Patch("cabinetType", "therapy", R"({"timeBoostSkillId": "noAds", "timeBoostBonusId": "count"})");
    Start();
    // There are now two nurse desks. The first one's bonus turns the boost on, so the second is
    // skipped and the counter stops at 1; the free call afterwards adds nothing.
    Player().BuyRoomAtReceptionCommand(The<ReceptionEntity>()->InstanceId(), 1);

    Player().BoostCabinetForPrice("nurse");
    Player().BoostCabinet("nurse");
    EXPECT_EQ(Parameter("counter"), 1);
    EXPECT_THAT(
        Analytics.Sent("hard_currency"),
        ElementsAre(AnalyticsParameters{{"category", "speed_up"}, {"item_id", "speed_up_Nurse"}, {"value", -30L}}));
    ExpectRefused([&] { Player().BoostCabinetForPrice("nurse"); }, "Not enough hard money! Need 30, have 20");

    // Therapy is tied to another skill, which is not active, so its bonus runs and the counter
    // goes to 2. This call takes no gold.
    Player().BoostCabinet("therapy");
    EXPECT_EQ(Parameter("counter"), 2);
    EXPECT_EQ(Money("hard"), 20);
}

TEST_F(RoomActionsTest, ARefusedActionPaysChangesAndSavesNothing) {
    Start();
    // One short of the 40 that a level upgrade costs; likewise the 51 gold offered below is one
    // more than the 50 in the wallet.
    User().Wallet().Set("soft", 39);
    auto& player = Player();
    const auto reception = The<ReceptionEntity>()->InstanceId();

    ExpectRefused([&] { player.UpgradeCabinetLevel(TherapyId()); },
                  "UpgradeCabinetLevelCommand: Check result failed: NoMoney");
    ExpectRefused([&] { player.UpgradeCabinetTimer(TherapyId()); }, "NoMoney");
    ExpectRefused([&] { player.UpgradeCabinetDevicesCount(TherapyId()); }, "NoMoney");
    ExpectRefused([&] { player.UpgradeParkingDevicesCount(Parking().InstanceId()); }, "NoMoney");
    ExpectRefused([&] { player.BuyRoomAtReceptionCommand(reception, 1); }, "NoMoney");
    ExpectRefused([&] { player.BuyRoomGold("xray_frame", 51); }, "not enough money");

    ExpectRefused([&] { player.BuyRoom("xray_1"); }, "BuyRoomCommand: No room found xray_1");
    ExpectRefused([&] { player.CompleteFrame("xray_2", 99); }, "No room found xray_2");
    ExpectRefused([&] { player.BuyRoomAtReceptionCommand(99, 1); }, "No room found with id 99");
    // Ids of existing rooms of the wrong kind are refused too: therapy as a reception here, and
    // the reception as a cabinet and a drug store below.
    ExpectRefused([&] { player.BuyRoomAtReceptionCommand(TherapyId(), 1); },
                  "is nor ReceptionEntity, check config key: therapy_1");
    ExpectRefused<ArgumentError>([&] { player.UpgradeCabinetTimer(99); }, "Cabinet id  99 is not found");
    ExpectRefused<ArgumentError>([&] { player.UpgradeCabinetLevel(reception); }, "Room is not valid, cabinet id 1");
    ExpectRefused<ArgumentError>([&] { player.TakeIncomeDrugStore(reception, {}); }, "not valid, Drug Store id 1");
    ExpectRefused<ArgumentError>([&] { player.BoostCabinet(""); }, "_cabinetTypeId  is empty");
    ExpectRefused<ArgumentError>([&] { player.BoostCabinetForPrice("xray"); }, "Cabinet by type xray cannot be found");

    // A null trigger is ignored without an error. The zero saves cover the whole test, so the
    // start does not save either.
    player.FireTrigger(nullptr);
    EXPECT_EQ(Outside.Saves, 0);
}

} // namespace
} // namespace wardwell
