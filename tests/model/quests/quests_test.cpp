/*
 * Runs quests through activation, progress, saving and completion in the fixture hospital, and
 * tests the criteria attached to an offer. Triggers and game actions drive a quest's criterion,
 * and the quest's entry reports current and target progress. The container completes or cancels
 * the quest, pays its bonuses and sends analytics. Many tests loop over a table of JSON snippets
 * and build a new game for each row, so no game state passes from one row to the next.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "config/economy/shop_configs.h"
#include "config/quests/quest_configs.h"
#include "config/scripts/script_configs.h"
#include "model/player/timer_container.h"
#include "model/player/trigger_service.h"
#include "model/quests/criteria_checker.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The fixture hospital with one more quest, "q", which is active.
struct QuestGame : FixtureHospital {
    // The members are pasted between the braces of the quest, so they must be bare JSON pairs
    // joined by commas. The quest is activated here, before a test can fire a trigger, and so
    // counts from the first one.
    explicit QuestGame(const std::string& members) : FixtureHospital(R"({"quest": {"q": {)" + members + "}}}") {
        Start();
        Activate();
    }

    QuestContainer& Quests() const { return User().QuestContainer(); }
    QuestEntry& Quest() const { return Required(Quests().GetActiveQuest("q"), "The quest"); }
    void Activate() {
        Act([&] { Quests().ActivateQuest(Get<IQuestEntryFactory>().Create(Configs.Manager.QuestTable().At("q"))); });
    }
    void Fire(std::string_view trigger, int count) {
        Get<TriggerService>().Trigger(&Configs.Manager.TriggerTable().At(trigger), count);
    }
};

// This one and the next differ in what they add up: fired with 2 and then 3, the first reaches 5
// and the second 2, one for each call.
const std::string SummedTaps = R"("criteria": {"questCriteriaTrigger": {"triggerId": "tap", "count": "5"}})";
const std::string CountedTaps = R"("criteria": {"questCriteriaTriggerCount": {"triggerId": "tap", "count": "5"}})";
const std::string PayGold = R"({"addMoney": {"context": "user", "moneyId": "hard", "amount": "5"}})";
const std::string PayCoins = R"({"addMoney": {"context": "user", "moneyId": "soft", "amount": "7"}})";

TEST(QuestCriteria, EachKindMeasuresItsOwnThing) {
    struct Case {
        std::string Criteria;
        bool Met;
        int Current;
        int Target;
    };
    // Every row sees the same events, listed below the table. The total of money stays at 1000
    // after 400 is spent, while the money in hand falls to 600. The skill row is met at 6 because
    // it asks for less than 7, so current need not reach target.
    for (const auto& [criteria, met, current, target] : {
             Case{R"("questCriteriaTrigger": {"triggerId": "tap", "count": "5"})", true, 5, 5},
             {R"("questCriteriaTriggerCount": {"triggerId": "tap", "count": "5"})", false, 2, 5},
             {R"("questCriteriaCabinetLevel": {"cabinetTypeId": "therapy", "targetLevel": 1})", true, 1, 1},
             {R"("questCriteriaCabinetLevel": {"cabinetTypeId": "xray", "targetLevel": 1})", false, 0, 1},
             {R"("questCriteriaCabinetDeviceCount": {"cabinetTypeId": "therapy", "devicesCount": 2})", false, 1, 2},
             {R"("questCriteriaParkingLevel": {"targetLevel": 2})", false, 1, 2},
             {R"("questCriteriaNurseCount": {"nurseCount": 2})", false, 1, 2},
             {R"("questCriteriaTotalMoney": {"moneyId": "soft", "amount": "1000"})", true, 1000, 1000},
             {R"("questCriteriaMoney": {"moneyId": "soft", "amount": "1000"})", false, 600, 1000},
             {R"("questCriteriaSkill": {"skillId": "spawnPhase", "compare": "<", "value": "7"})", true, 6, 7},
             {R"("questCriteriaRestriction": {"restrictionId": "counted"})", true, 0, 0},
             {R"("questCriteriaParameter": {"parameterId": "counter", "parameterTarget": 1})", false, 0, 0},
         }) {
        SCOPED_TRACE(criteria);
        QuestGame game(R"("criteria": {)" + criteria + "}");
        game.Fire("tap", 2);
        game.Fire("tap", 3);
        game.Fire("treated", 1);
        game.User().Wallet().Change("soft", -400);
        game.RunBonus("count");

        EXPECT_EQ(game.Quest().IsCriteriaMet(), met);
        EXPECT_EQ(game.Quest().GetCurrentProgress(), current);
        EXPECT_EQ(game.Quest().GetTargetProgress(), target);
        // A target of 0 means that there is no progress to show, whether or not the criterion is
        // met.
        EXPECT_EQ(game.Quest().HasProgression(), target != 0);
    }
}

TEST(QuestCriteria, ASavedCountIsKeptOnlyForTheSameCriterion) {
    std::string saved;
    {
        QuestGame game(SummedTaps);
        game.Fire("tap", 3);
        // Marks the criterion as completed at 3 of 5 taps, so that the mark and the count can be
        // told apart after loading.
        game.Quests().MarkCriteriaQuestComplete("q");
        saved = game.Save();
    }
    EXPECT_EQ(
        WriteJson(ParseJson(saved)["User"]["QuestContainer"]),
        R"({"QuestContainer":[{"QuestId":"q","StartAt":0,)"
        R"("Criteria":{"TriggerId":"tap","TriggerCount":"3","TriggerLogicType":0},"IsCriteriaMarkedCompleted":1}]})");

    // The count of 3 returns for the same trigger and the same way of counting. With either one
    // changed it starts at 0, while the mark belongs to the quest and is restored in all three
    // rows.
    for (const auto& [criteria, count] :
         {std::pair{SummedTaps, 3},
          {CountedTaps, 0},
          {R"("criteria": {"questCriteriaTrigger": {"triggerId": "treated", "count": "5"}})", 0}}) {
        QuestGame game(criteria);
        game.Load(saved);
        EXPECT_EQ(game.Quest().GetCurrentProgress(), count) << criteria;
        EXPECT_TRUE(game.Quest().IsCriteriaMarkedCompleted());
    }
    // The nurse criterion cannot take a stored state, so loading one into it fails instead of
    // dropping it.
    EXPECT_ERROR(QuestGame(R"("criteria": {"questCriteriaNurseCount": {}})").Load(saved), Error,
                 "Unknown encodable config type");

    // A saved quest that the configs do not contain is left out without an error.
    FixtureHospital withoutTheQuest;
    withoutTheQuest.Load(saved);
    EXPECT_TRUE(withoutTheQuest.User().QuestContainer().ActiveQuests().empty());
}

TEST(QuestContainer, KeepsARunningQuestsProgressAndStopsCountingWhenItEnds) {
    QuestGame game(SummedTaps + R"(, "view": {"questViewCommon": {"forceBooleanProgress": true}})");
    const NotificationRecorder heard(game.Get<INotificationCenterListener>(), game.Quests());
    const auto entry = game.Quests().GetActiveQuest("q");
    // The view forces a yes-or-no display, so progression is denied although the target is 5.
    EXPECT_FALSE(entry->HasProgression());

    game.Fire("tap", 1);
    // Neither a second activation nor completing another quest may replace the running entry or
    // post a notification from the container.
    game.Activate();
    game.Act([&] { game.Quests().CompleteQuest("treatTwo"); });
    EXPECT_EQ(game.Quests().GetActiveQuest("q"), entry);
    EXPECT_THAT(heard.Received, IsEmpty());

    game.Act([&] { game.Quests().CancelQuest("q"); });
    // The cancelled quest no longer hears triggers: its count stays at 1 from the tap above, and
    // the cancellation is the one notification received.
    game.Fire("tap", 1);
    EXPECT_EQ(entry->GetCurrentProgress(), 1);
    EXPECT_EQ(heard.Received.size(), 1u);
}

TEST(QuestContainer, CompletingPaysAndReportsGoldOnlyWhenItCameLast) {
    const std::string cancel = R"({"cancelQuest": {"context": "user", "questId": "q"}})";
    // The report depends on the bonus that came last. Coins and then gold is reported, with the
    // null in the list skipped; gold and then coins pays the same but is not reported. Without a
    // complete bonus the additional ones are not paid either. A bonus that cancels the quest while
    // it is completing does not stop the gold.
    for (const auto& [first, more, coins, gold, reported] : {
             std::tuple{PayCoins, "null, " + PayGold, 7, 5, true},
             {PayGold, PayCoins, 7, 5, false},
             {"null", PayGold, 0, 0, false},
             {cancel, PayGold, 0, 5, true},
         }) {
        SCOPED_TRACE(first + " then " + more);
        QuestGame game(R"("completeBonus": )" + first + R"(, "additionalBonuses": [)" + more + "]");
        game.Quests().CompleteQuest("q");

        EXPECT_FALSE(game.Quests().IsQuestActive("q"));
        EXPECT_EQ(game.Money(), 1000 + coins);
        EXPECT_EQ(game.Money("hard"), 50 + gold);
        EXPECT_THAT(game.Analytics.Sent("mission_action"),
                    ElementsAre(AnalyticsParameters{{"mission_id", "q"}, {"stepNumber", "reward_taken"}}));
        const AnalyticsParameters report{{"category", "mission_reward"}, {"item_id", "q"}, {"value", std::int64_t{5}}};
        EXPECT_EQ(game.Analytics.Sent("hard_currency"), std::vector(reported ? 1 : 0, report));
    }
}

TEST(QuestContainer, AQuestWhoseRewardFailsIsCompletedAndItsChainGoesOn) {
    const std::string hireTheDirector = R"({"addStaff": {"context": "user", "staffId": "director"}})";
    // The failing hire stands once as the complete bonus and once inside an additional one. In
    // both rows the 5 gold is paid, one error is logged and the last bonus still starts treatTwo.
    for (const auto& [completeBonus, additionalBonus] : std::vector<std::pair<std::string, std::string>>{
             {hireTheDirector, PayGold},
             {PayGold, R"({"all": {"context": "global", "items": [)" + hireTheDirector + "," + PayCoins + "]}}"},
         }) {
        QuestGame game(R"("completeBonus": )" + completeBonus + R"(, "additionalBonuses": [)" + additionalBonus +
                       R"(, {"addQuest": {"context": "user", "questId": "treatTwo"}}])");
        const LogRecorder log;
        game.Act([&] { game.Quests().CompleteQuest("q"); });

        EXPECT_FALSE(game.Quests().IsQuestActive("q")) << completeBonus;
        EXPECT_TRUE(game.Quests().IsQuestActive("treatTwo")) << completeBonus;
        EXPECT_EQ(game.Money("hard"), 55) << completeBonus;
        EXPECT_EQ(game.Analytics.Sent("mission_action").size(), 1u) << completeBonus;
        EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("[questReward-q] failed"))) << completeBonus;
    }
}

/// Tests criteria on Android, with the parameter "counter" at 1, "cooldown" running and "nextCar" run out.
bool Satisfied(const std::string& criteria) {
    FixtureHospital game(R"({"shopOffer": {"offer": {"criteria": [)" + criteria + "]}}}");
    game.Start();
    game.RunBonus("count");
    // The clock is not advanced from here on, so a length of 1 keeps running and a length of 0 has
    // run out at once.
    game.User().TimerContainer().SetTimer(game.Configs.Manager.TimerTable().At("cooldown"), 1);
    game.User().TimerContainer().SetTimer(game.Configs.Manager.TimerTable().At("nextCar"), 0);
    return game.Get<CriteriaChecker>().AreAllCriteriaSatisfied(
        game.Configs.Manager.ShopOfferTable().At("offer").Criteria());
}

TEST(CriteriaChecker, TestsTimersParametersAndThePlatform) {
    const auto counter = [](const std::string& compare, int value) {
        return R"({"criteriaParam": {"paramId": "counter", "compare": ")" + compare + R"(", "value": )" +
               std::to_string(value) + "}}";
    };
    const auto platform = [](const std::string& name) {
        return R"({"criteriaPlatform": {"platformEnabled": ")" + name + R"("}})";
    };
    // A timer criterion holds while its timer runs, and nextWalker, which is not set here, counts
    // as not running. Criteria joined by a comma must all hold. In the last row the first platform
    // does not match, so testing stops before the unknown name, which would otherwise throw as
    // Toaster does below.
    for (const auto& [criteria, holds] : std::vector<std::pair<std::string, bool>>{
             {"", true},
             {R"({"criteriaTimer": {"timerId": "cooldown"}})", true},
             {R"({"criteriaTimer": {"timerId": "cooldown", "invert": true}})", false},
             {R"({"criteriaTimer": {"timerId": "nextCar", "invert": true}})", true},
             {R"({"criteriaTimer": {"timerId": "nextWalker"}})", false},
             {counter(">", 0) + "," + counter(">=", 1) + "," + counter("==", 1) + "," + counter("<=", 1), true},
             {counter(">", 1), false},
             {counter("<", 1), false},
             {platform("All") + "," + platform("Android"), true},
             {platform("IPhonePlayer") + "," + platform("never looked at"), false},
         })
        EXPECT_EQ(Satisfied(criteria), holds) << criteria;

    EXPECT_ERROR(Satisfied(counter("!=", 1)), ArgumentError, "Unknown comparison operator '!='");
    EXPECT_ERROR(Satisfied(platform("Toaster")), ArgumentError, "Unknown platform 'Toaster'");
}

} // namespace
} // namespace wardwell
