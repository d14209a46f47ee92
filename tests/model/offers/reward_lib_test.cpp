/*
 * Grants small offers through RewardLib::Reward in a headless game and checks what reaches the
 * wallet, the staff, the miner and the log. The offers come from the JSON tables in the fixture,
 * and a grant fetches its offer by id. A failing bonus or an already hired member is logged and
 * passed over, whereas an unknown member or a circle of offers ends the grant with an error.
 */
#include "model/offers/reward_lib.h"

#include "config/configs.h"
#include "model/player/miner_entity.h"
#include "model/scripting/processor.h"
#include "model/staff/staff_container.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"

namespace wardwell {
namespace {

class RewardLibTest : public ::testing::Test {
protected:
    RewardLibTest() { Game.Start(); }

    /// Grants an offer whose time rewards are worth 100.
    void Grant(std::string_view offerId) {
        const auto& tables = Game.Configs.Manager;
        RewardLib::Reward(Game.User(), Game.Get<IProcessor>(), tables.ShopOfferTable().At(offerId), Game.Game(),
                          {tables.MoneyTable().Find("soft"), 100}, tables);
    }
    BigInteger Coins() const { return Game.User().Wallet().Amount("soft"); }

    HeadlessGame Game{R"({
        "money": {"soft": {}, "hard": {}},
        "staff": {"doctor": {}},
        "bonus": {
            "startAtFive": {"command": {"setMoney": {"context": "user", "moneyId": "soft", "amount": "5"}}},
            "overdraw": {"command": {"addMoney": {"context": "user", "moneyId": "soft", "amount": "-1"}}}},
        "shopOffer": {
            "hour": {"reward": [{"shopOfferRewardTime": {}}]},
            "overdrawnHour": {"bonusId": "overdraw", "reward": [{"shopOfferRewardTime": {}}]},
            "bundle": {"bonusId": "startAtFive", "reward": [
                {"shopOfferRewardStaff": {"staffId": "doctor"}},
                {"shopOfferRewardOffer": {"offerId": "hour"}},
                {"shopOfferRewardOffer": {"offerId": "hour"}}]},
            "ghost": {"reward": [{"shopOfferRewardTime": {}}, {"shopOfferRewardStaff": {"staffId": "nobody"}}]},
            "miner": {"reward": [
                {"shopOfferRewardMiner": {"days": 30, "rewardMoneyPerDay": {"moneyId": "hard", "amount": "8"}}}]},
            "hen": {"bonusId": "startAtFive", "reward": [{"shopOfferRewardOffer": {"offerId": "egg"}}]},
            "egg": {"reward": [{"shopOfferRewardOffer": {"offerId": "hen"}}]}}})"};
};

TEST_F(RewardLibTest, GrantsTheBonusFirstAndGoesOnPastAMemberAlreadyHired) {
    LogRecorder log;
    for (int i = 0; i < 2; ++i) {
        Grant("bundle");
        // The bonus sets the balance to 5 and the two nested hours add 100 each, giving 205. Since
        // the bonus sets rather than adds, the second round gives 205 again, and a bonus run last
        // would leave 5.
        EXPECT_EQ(Coins(), 205);
        EXPECT_EQ(Game.User().StaffContainer().Staff().size(), 1U);
    }
    EXPECT_THAT(log.Errors, ::testing::Contains(::testing::StartsWith("[RewardLib] Failed to add staff doctor: ")));
}

TEST_F(RewardLibTest, ABonusThatFailsLeavesTheRestOfTheOfferToBeGranted) {
    const LogRecorder log;
    // Taking 1 from an empty wallet fails, yet the time reward still pays its 100.
    Grant("overdrawnHour");
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(log.Errors, ::testing::ElementsAre(::testing::HasSubstr("[overdraw] failed")));
}

TEST_F(RewardLibTest, AnUnknownMemberEndsTheGrantAndKeepsWhatCameBefore) {
    // The time reward stands before the unknown member in the list, so its 100 is paid and not
    // rolled back.
    EXPECT_ERROR(Grant("ghost"), ArgumentNullError, "StaffId: nobody");
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardLibTest, AMinerRunsFromNowForItsDays) {
    Game.AdvanceTo(5000);
    Grant("miner");
    const auto& miner = Game.User().MinerEntity();
    const auto end = 5000 + 30 * TicksPerDay;
    EXPECT_EQ(miner.StartAt(), 5000);
    // A day before tick 0, whatever the start at 5000.
    EXPECT_EQ(miner.RewardAt(), -TicksPerDay);
    EXPECT_EQ(miner.Reward().Amount, 8);
    // The end tick itself still counts as running.
    EXPECT_TRUE(miner.IsRunning(end));
    EXPECT_FALSE(miner.IsRunning(end + 1));
}

TEST_F(RewardLibTest, OffersThatLeadInACircleGrantNothing) {
    EXPECT_ERROR(Grant("hen"), InvalidOperationError, "hen -> egg -> hen");
    // The bonus of hen would have set 5, so 0 shows that the circle is found before anything is
    // granted.
    EXPECT_EQ(Coins(), 0);
}

} // namespace
} // namespace wardwell
