/*
 * Plays quests, dialogs, triggers, moves, coupons, cheats and staff placement as the client would,
 * through player actions and commands. Scripts run by Eval or RunBonus set the scene, and the
 * tests then check the user's state, the analytics and the exact refusal. Two kinds of failure are
 * kept apart: a bad request throws to the caller, while a bonus script that fails during a valid
 * one is logged and the action still counts.
 */
#include "commands/actions/progress/progress_actions.h"

#include "commands/scripted_hospital.h"
#include "model/player/bonus_coupon_container.h"
#include "model/staff/staff_container.h"
#include "support/base/log_recorder.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ProgressActions = ScriptedHospital;

TEST_F(ProgressActions, MarkedQuestCanBeCompletedAfterItsCriteriaLapse) {
    // The restriction asks for a counter above its starting 0, so the quest can be held back and
    // released by script.
    Patch("quest", "treatTwo", R"({"criteria": {"questCriteriaRestriction": {"restrictionId": "counted"}}})");
    StartWith();
    EXPECT_ERROR(Player().CompleteQuest("treatTwo"), Error, "cant find questEntry for questId 'treatTwo'");
    Eval("addQuest", {{"questId", "treatTwo"}});
    EXPECT_ERROR(Player().CompleteQuest("treatTwo"), Error, "Quest criteria is not met (questId: 'treatTwo')");
    EXPECT_ERROR(Player().MarkCriteriaQuestComplete("treatTwo"), Error, "Quest criteria is not met");

    // Marking needs the criteria to hold at that moment and works once.
    RunBonus("count");
    Player().MarkCriteriaQuestComplete("treatTwo");
    EXPECT_ERROR(Player().MarkCriteriaQuestComplete("treatTwo"), Error, "already marked as completed");
    EXPECT_THAT(Analytics.Sent("mission_action"),
                ElementsAre(AnalyticsParameters{{"mission_id", "treatTwo"}, {"stepNumber", "complete"}}));

    // The criteria fail again from here on, so the completion rests on the mark alone. Its reward
    // raises the 50 gold to 55.
    Eval("setParameterValue", {{"parameterId", "counter"}, {"value", 0}});
    Player().CompleteQuest("treatTwo");
    EXPECT_EQ(Hard(), 55);
}

TEST_F(ProgressActions, FinishedDialogMayOpenTheNext) {
    // A command written as raw JSON has to name its context, which the Call helper otherwise fills
    // in.
    StartWith(
        R"({"dialog": {"hello": {"completeBonus": {"showDialog": {"context": "user", "dialogId": "bye"}}}, "bye": {}}})");
    Eval("showDialog", {{"dialogId", "hello"}});
    // The finished dialog has to be cleared before its bonus runs, or clearing it afterwards would
    // wipe out the one that the bonus opens.
    Player().FinishCurrentDialog();
    EXPECT_EQ(User().DialogId(), "bye");
    Player().FinishCurrentDialog();
    EXPECT_ERROR(Player().FinishCurrentDialog(), Error, "Nothing to finish");

    const auto step = [](const char* name, const char* action) {
        return AnalyticsParameters{{"name", name}, {"action", action}};
    };
    // The order of events shows the same: hello is reported as finished before bye starts.
    EXPECT_THAT(Analytics.Sent("dialogue"), ElementsAre(step("hello", "start"), step("hello", "finish"),
                                                        step("bye", "start"), step("bye", "finish")));
}

TEST_F(ProgressActions, ClientFiresOnlyItsOwnTriggers) {
    // One tap is enough for the quest, so its completion proves that the accepted trigger was
    // counted.
    Patch("quest", "treatTwo", R"({"criteria": {"questCriteriaTrigger": {"triggerId": "tap", "count": 1}}})");
    StartWith();
    Eval("addQuest", {{"questId", "treatTwo"}});
    EXPECT_ERROR(Player().FireTrigger(Tables().TriggerTable().Find("treated")), Error,
                 "Trigger treated can't be called by client");
    Player().FireTrigger(Tables().TriggerTable().Find("tap"));
    EXPECT_NO_THROW(Player().CompleteQuest("treatTwo"));
}

TEST_F(ProgressActions, MoveNeedsMoneyAndABonusThatMoves) {
    StartWith(R"({"location": {"nowhere": {"title": "Nowhere", "price": {"moneyId": "soft", "amount": "10"}},
                               "limbo": {"title": "Limbo", "price": {"moneyId": "soft", "amount": "10"}, "locationChangeBonusId": "count"}}})");
    // Town costs more than the 1000 coins at hand, while the two locations added above cost 10 and
    // get past the money check.
    EXPECT_ERROR(Player().MoveToLocation("town"), Error, "checker failed with error NoMoney, locationId: town");
    EXPECT_ERROR(Player().MoveToLocation("nowhere"), Error, "has not been set");
    // A location without a bonus is refused before payment.
    EXPECT_EQ(Soft(), 1000);
    // Whether a bonus really moves the player shows only after it has run. Limbo's bonus merely
    // counts, so the error comes after the 10 coins are spent, and they are not returned.
    EXPECT_ERROR(Player().MoveToLocation("limbo"), Error,
                 "Location Limbo id limbo has not been set in the locationChangeBonus!");
    EXPECT_EQ(Soft(), 990);
}

TEST_F(ProgressActions, CouponsAndCheatsRunTheirBonus) {
    StartWith(R"({"bonusCoupon": {"gift": {"bonusId": "gold"}, "dud": {"bonusId": "gone"}},
                  "cheatBonus": {"rich": {"command": {"setMoney": {"context": "user", "moneyId": "soft", "amount": 5}}}}})");
    const auto& coupons = Tables().BonusCouponTable();
    // A coupon whose bonus does not exist is refused and not recorded as used, as the container
    // holding just gift confirms below.
    EXPECT_THROW(Player().UseBonusCoupon(coupons.At("dud")), NullReferenceError);
    Player().UseBonusCoupon(coupons.At("gift"));
    EXPECT_EQ(Hard(), 150);
    EXPECT_THAT(User().BonusCouponContainer().BonusCouponConfigs(), ElementsAre(&coupons.At("gift")));

    // An unknown cheat is ignored without an error; the second one sets the coins to 5.
    for (const auto* id : {"unknown", "rich"}) Game().ProcessCommand(Get<CheatBonusCommand>(), {id});
    EXPECT_EQ(Soft(), 5);
}

TEST_F(ProgressActions, StaffIsPlacedByKind) {
    StartWith(R"({"staff": {"intern": {"type": "Doctor"}}})");
    for (const auto* id : {"therapist", "intern"}) Eval("addStaff", {{"staffId", id}});
    const auto* therapy = Tables().CabinetTable().Find("therapy_1");
    const auto* xray = Tables().CabinetTable().Find("xray_1");
    const auto& staff = User().StaffContainer();

    // The refusals cover an empty id, the wrong kind of staff for each place, someone not hired
    // yet, and a doctor without a room.
    EXPECT_ERROR(Player().SetStaffAsDirector(""), Error, "SetStaffCommand: parameter staffId is null or empty!");
    EXPECT_ERROR(Player().SetStaffAsDirector("intern"), ArgumentError, "Staff [intern] is not a Director type!");
    EXPECT_ERROR(Player().SetStaffToRoom("director", therapy), ArgumentError, "Staff [director] is not a Doctor type!");
    EXPECT_ERROR(Player().AssignStaff("seniorDirector", nullptr), ArgumentError, "is not found in the container!");
    EXPECT_ERROR(Player().AssignStaff("intern", nullptr), ArgumentError, "Staff Type is Doctor and no room provided!");

    // AssignStaff leaves a doctor who already has a room where he is and raises no error.
    Player().AssignStaff("therapist", xray);
    EXPECT_EQ(staff.GetStaffByRoom("therapy_room"), staff.Find("therapist")) << "a placed doctor stays in the room";
    // A newcomer takes over the room, and the doctor who held it is left without a place.
    Player().AssignStaff("intern", therapy);
    EXPECT_FALSE(staff.Find("therapist")->IsAssigned());
    EXPECT_TRUE(staff.Find("director")->IsAssigned());
    // SetStaffToRoom, in contrast to AssignStaff, does move a doctor who is already placed.
    Player().SetStaffToRoom("intern", xray);
    EXPECT_EQ(staff.GetStaffByRoom("xray_room"), staff.Find("intern"));
}

TEST_F(ProgressActions, ATapWhoseScriptFailsStillDoesWhatItDoes) {
    // The director is already on the staff, so hiring him again fails. Each way of reaching that
    // script thus gets a bonus that exists but cannot succeed.
    StartWith(R"({"bonus": {"hireAgain": {"command": {"addStaff": {"context": "user", "staffId": "director"}}}},
                  "dialog": {"hello": {"completeBonus": {"executeBonus": {"context": "global", "bonusId": "hireAgain"}}}},
                  "bonusCoupon": {"gift": {"bonusId": "hireAgain"}},
                  "cheatBonus": {"rich": {"command": {"executeBonus": {"context": "global", "bonusId": "hireAgain"}}}}})");
    // Script is the label expected in the log, Tap the player's action, and Done tells whether the
    // action took effect in spite of the failure. The cheat leaves nothing to check, so its Done
    // is simply true.
    const struct {
        std::string Script;
        std::function<void()> Tap;
        std::function<bool()> Done;
    } cases[] = {
        {"dialogReward-hello",
         [&] {
             Eval("showDialog", {{"dialogId", "hello"}});
             Player().FinishCurrentDialog();
         },
         [&] { return User().DialogId().empty(); }},
        {"bonusCoupon-gift", [&] { Player().UseBonusCoupon(Tables().BonusCouponTable().At("gift")); },
         [&] { return User().BonusCouponContainer().BonusCouponConfigs().size() == 1; }},
        {"rich", [&] { Game().ProcessCommand(Get<CheatBonusCommand>(), {"rich"}); }, [] { return true; }},
    };
    for (const auto& [script, tap, done] : cases) {
        // A fresh recorder for each case keeps the errors of earlier cases out of the exact match.
        const LogRecorder log;
        EXPECT_NO_THROW(tap()) << script;
        EXPECT_TRUE(done()) << script;
        EXPECT_THAT(log.Errors, ElementsAre(::testing::HasSubstr("[" + script + "] failed"))) << script;
    }
}

} // namespace
} // namespace wardwell
