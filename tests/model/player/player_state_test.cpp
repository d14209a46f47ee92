/*
 * Exercises the small pieces of player state: parameters, timers, the offline reward, coupons and
 * pending UI requests. The tests reach them through a started headless game and look up config
 * entries in its tables. Results are read back from the containers, the saved text or the recorded
 * analytics, and time moves when a test advances the clock.
 */
#include "config/configs.h"
#include "model/clock/tickable.h"
#include "model/player/bonus_coupon_container.h"
#include "model/player/offline_reward_entity.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/player/ui_request_container.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"

namespace wardwell {
namespace {

class PlayerStateTest : public ::testing::Test {
protected:
    PlayerStateTest() { Game.Start(); }

    HeadlessGame Game{R"({
        "constant": {"blockSaveStateParameterId": "blockSave"},
        "parameter": {"visits": {}, "blockSave": {}},
        "timer": {"cooldown": {}},
        "bonusCoupon": {"sorry": {}}})"};
    // Refers into Game, so it must stay declared after it.
    const IConfigManager& Tables = Game.Configs.Manager;
};

TEST_F(PlayerStateTest, AParameterOfZeroIsNotKept) {
    auto& parameters = Game.User().ParameterContainer();
    const auto* visits = Tables.ParameterTable().Find("visits");
    parameters.AddParameterValue(visits, 3);
    EXPECT_EQ(parameters.GetParameterValue(visits), 3);
    // Back at 0 the entry is dropped, so the saved map is empty instead of holding a zero.
    parameters.AddParameterValue(visits, -3);
    EXPECT_THAT(Game.Save(), ::testing::HasSubstr(R"("Parameters":{})"));
    EXPECT_ERROR(parameters.AddParameterValue(nullptr, 2), NullReferenceError, "Can't add value 2 to null");
}

TEST_F(PlayerStateTest, EverySetOfTheSaveBlockIsReported) {
    auto& parameters = Game.User().ParameterContainer();
    // Values above 0 count as locked and the rest as unlocked: 1, 1 give two reports and 0, -1, 0
    // give three. Repeats are reported too, and visits adds to neither count.
    for (const int value : {1, 1, 0, -1, 0})
        parameters.SetParameterValue(Tables.ParameterTable().Find("blockSave"), value);
    parameters.SetParameterValue(Tables.ParameterTable().Find("visits"), 1);
    EXPECT_EQ(Game.Analytics.Sent("save_progress_locked").size(), 2U);
    EXPECT_EQ(Game.Analytics.Sent("save_progress_unlocked").size(), 3U);
}

TEST_F(PlayerStateTest, ATimerExpiresAtItsTimeAndAnEndlessOneNever) {
    auto& timers = Game.User().TimerContainer();
    const auto& cooldown = Tables.TimerTable().At("cooldown");
    // A timer that was never set answers with the second argument. The later checks pass the
    // opposite of the expected answer, to show that a set timer ignores it.
    EXPECT_TRUE(timers.IsTimerExpired(cooldown, true));
    EXPECT_FALSE(timers.IsTimerExpired(cooldown, false));

    Game.AdvanceTo(1000);
    // The value is a duration: set at 1000 for 5000, the timer is expired from tick 6000 on.
    timers.SetTimer(cooldown, 5000);
    Game.AdvanceTo(5999);
    EXPECT_FALSE(timers.IsTimerExpired(cooldown, true));
    Game.AdvanceTo(6000);
    EXPECT_TRUE(timers.IsTimerExpired(cooldown, false));

    timers.SetTimer(cooldown, NeverTick);
    EXPECT_FALSE(timers.IsTimerExpired(cooldown, true));
}

TEST_F(PlayerStateTest, TakingTheOfflineRewardOffersExtrasUntilTheNextCatchUp) {
    auto& reward = Game.User().OfflineReward();
    reward.CatchUpReward(5, 1000);
    reward.CatchUpReward(7, 1000);
    EXPECT_EQ(reward.RewardTicks(), 2000);

    // Takes the whole base of 5 + 7 = 12. The extras follow from it: 12 again for RewardAds and
    // twice that, 24, for RewardHard.
    reward.UseBaseReward({nullptr, reward.BaseRewardAmount()});
    EXPECT_EQ(reward.BaseRewardAmount(), 0);
    EXPECT_EQ(reward.RewardAds().value().Amount, 12);
    EXPECT_EQ(reward.RewardHard().value().Amount, 24);

    reward.CatchUpReward(1, 1);
    EXPECT_FALSE(reward.RewardAds() || reward.RewardHard());
}

TEST_F(PlayerStateTest, ACouponIsKeptOnce) {
    const auto& coupon = Tables.BonusCouponTable().At("sorry");
    for (int i = 0; i < 2; ++i) Game.User().BonusCouponContainer().AddBonusCoupon(coupon);
    // Compares addresses, so the container must hand back the table's own entry.
    EXPECT_THAT(Game.User().BonusCouponContainer().BonusCouponConfigs(), ::testing::ElementsAre(&coupon));
}

TEST_F(PlayerStateTest, UIRequestsComeBackLatestFirst) {
    auto& requests = Game.Get<UIRequestContainer>();
    const IConfig* first = &Tables.Constant();
    const IConfig* second = &Tables.TimerTable().At("cooldown");
    requests.AddConfig(first);
    requests.AddConfig(second);
    EXPECT_EQ(requests.GetLastConfig(), second);
    EXPECT_EQ(requests.GetLastConfig(), first);
    // Reading a request also removes it, so a third read finds none and throws.
    EXPECT_THROW(requests.GetLastConfig(), InvalidOperationError);
}

} // namespace
} // namespace wardwell
