/*
 * Sends the hospital away for a number of ticks and checks what the absence earned, which effects
 * outlived it and how the reward is collected. CatchUp books income and elapsed ticks into the
 * offline reward, from which the plain, ads and hard helpings are then paid. Income is counted in
 * minutes of unboosted earnings, so each expected sum is a number of minutes times its multiplier.
 */
#include "commands/actions/offline/offline_actions.h"

#include "commands/scripted_hospital.h"
#include "model/effects/effect_container.h"
#include "model/notifications/notifications.h"
#include "model/player/offline_reward_entity.h"
#include "model/rules/cabinet_checker.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

// One tick is a millisecond.
constexpr std::int64_t Minute = 60'000;

/// The director pays for an hour away; "doubleIncome" lasts ten minutes and "campaign" until the timer "cooldown".
class OfflineActions : public ScriptedHospital {
protected:
    OfflineActions() {
        StartWith(R"({"constant": {"offlineBonusDivider": 1}, "effect": {"campaign": {
            "behaviour": {"effectBehaviourTimer": {"timerId": "cooldown", "suspendWhenTimerDone": true}},
            "skills": [{"skillId": "earningMultiplier", "value": "200"}]}}})");
        // This has to be read before any boost starts, since it is the unit for all expected
        // amounts.
        PerMinute = Get<CabinetChecker>().CalculateTotalEarningsPerMinute(1);
    }

    void StartCampaign(std::int64_t duration) {
        // The timer is started first, because the effect is suspended when its timer is done.
        Eval("setTimer", {{"timerId", "cooldown"}, {"duration", duration}});
        Eval("addEffect", {{"effectId", "campaign"}});
    }
    void CatchUp(std::int64_t ticks) { Game().ProcessCommand(Get<CatchUpOfflineTicksCommand>(), {ticks}); }
    void ExpectBooked(int minutesOfIncome, std::int64_t ticks) {
        EXPECT_EQ(User().OfflineReward().BaseRewardAmount(), PerMinute * minutesOfIncome);
        EXPECT_EQ(User().OfflineReward().RewardTicks(), ticks);
    }

    BigInteger PerMinute;
};

TEST_F(OfflineActions, OnlyPartOfTheTimeAwayEarnsButAllOfItPasses) {
    EXPECT_ERROR(CatchUp(0), Error, "CatchUpOfflineTicks try to catch up [0]");
    // Four minutes are too short to earn anything, but their ticks are kept and add up with the
    // next absence: 4 + 600 = 604, of which an hour is paid.
    CatchUp(4 * Minute);
    ExpectBooked(0, 4 * Minute);
    CatchUp(600 * Minute);
    ExpectBooked(60, 604 * Minute);
    EXPECT_EQ(Now(), 604 * Minute);
}

TEST_F(OfflineActions, EachBoostRaisesOnlyTheTimeItLasted) {
    StartCampaign(30 * Minute);
    RunBonus("doubleIncome");
    CatchUp(90 * Minute);
    // The campaign adds 200 percent and so triples the income, and doubleIncome doubles that. The
    // paid hour splits into 10 minutes at 6 times, 20 at 3 times and 30 at the plain rate, 150 in
    // all.
    ExpectBooked(10 * 6 + 20 * 3 + 30, 90 * Minute);
    EXPECT_TRUE(User().EffectContainer().Effects().empty());
}

TEST_F(OfflineActions, EffectWhoseTimerStillRunsIsKept) {
    StartCampaign(120 * Minute);
    CatchUp(20 * Minute);
    ExpectBooked(20 * 3, 20 * Minute);
    EXPECT_NE(User().EffectContainer().Find("campaign"), nullptr);
}

TEST_F(OfflineActions, EffectThatEndedBeforeLeavingEarnsAndCostsNothing) {
    RunBonus("doubleIncome");
    // Moving the clock directly skips 40 minutes without booking them, so the ten-minute boost is
    // over before the absence begins.
    Game().ResetTicks(40 * Minute);
    CatchUp(20 * Minute);
    ExpectBooked(20, 20 * Minute);
}

TEST_F(OfflineActions, EachHelpingIsTakenOnceAndOnlyAfterTheFirst) {
    CatchUp(10 * Minute);
    EXPECT_THROW(Player().TakeOfflineAdsReward(), Error);
    EXPECT_ERROR(Player().TakeOfflineHardReward(), Error, "RewardHard is null");

    // The recorder has to listen before the reward is taken, or it would miss the notification.
    const NotificationRecorder heard(Get<INotificationCenterListener>(), User().OfflineReward());
    Player().TakeOfflineReward();
    const auto& told = dynamic_cast<const NotificationOfflineReward&>(*heard.Received.at(0));
    EXPECT_EQ(told.OfflineTicks, 10 * Minute);
    EXPECT_EQ(told.OfflineReward.Amount, PerMinute * 10);

    Player().TakeOfflineAdsReward();
    EXPECT_THROW(Player().TakeOfflineAdsReward(), Error);
    // The failed attempt must not use up the helping: with 9 + 100 gold the same call succeeds and
    // leaves 99.
    Eval("setMoney", {{"moneyId", "hard"}, {"amount", 9}});
    EXPECT_ERROR(Player().TakeOfflineHardReward(), Error, "Not enough Gold money! Have 9, need 10");
    RunBonus("gold");
    Player().TakeOfflineHardReward();
    EXPECT_THROW(Player().TakeOfflineHardReward(), Error);
    // Unlike the other two helpings, the first can be asked for again without an error.
    Player().TakeOfflineReward();

    // All helpings together bring four times the ten minutes of income.
    EXPECT_EQ(Soft(), 1000 + PerMinute * 10 * 4);
    EXPECT_EQ(Hard(), 99);
    // Just the spending of 10 is reported, not the refused attempt or the gold added by script.
    EXPECT_THAT(Analytics.Sent("hard_currency"),
                ::testing::ElementsAre(AnalyticsParameters{
                    {"category", "increase_offline"}, {"item_id", "offline_income"}, {"value", std::int64_t{-10}}}));
}

} // namespace
} // namespace wardwell
