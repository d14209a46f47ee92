/*
 * Plays one long game through the player facade, from a village start to a return in town after
 * three hours away. The steps share one hospital and must run in the order of the test at the end,
 * because the balances they check include what earlier steps earned and spent. Time is moved on by
 * hand between actions. The log is recorded from before the start and must hold no errors at the
 * end.
 */
#include "commands/actions/offline/offline_actions.h"
#include "commands/scripted_hospital.h"
#include "model/offers/offer_lib.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"
#include "support/base/log_recorder.h"

namespace wardwell {
namespace {

/// Does only what a player can: acts through the facade and waits.
class Playthrough : public ScriptedHospital {
protected:
    // Waits in one-minute steps, at most 120 of them, so a hospital that earns nothing ends in an
    // error and not in an endless loop. Returns at once if the money is already there.
    void SaveUp(const BigInteger& amount) {
        for (int minutes = 0; Soft() < amount; ++minutes) {
            if (minutes == 120) throw Error("The hospital does not earn " + amount.ToString());
            Advance(60'000);
        }
    }

    void BuildXray() {
        Player().BuyOffer("buildXray");
        Player().BuyRoom("xray_frame");
        const auto frame = User().RoomContainer().FindFirst<FrameEntity>();
        ASSERT_NE(frame, nullptr);
        Player().SpeedUpFrameByAds("xray_frame");
        // The frame takes 60 seconds and the ad removes 10, which leaves 50,000 ms.
        EXPECT_EQ(frame->NextTickAt() - Now(), 50'000);
        // A finished frame stays due until it is replaced, so stop at its first tick.
        AdvanceTo(frame->NextTickAt() - 1);
        Game().SetTicks(frame->NextTickAt());
        Player().CompleteFrame("xray_1", frame->InstanceId());
        EXPECT_EQ(Cabinet("xray").InstanceId(), frame->InstanceId());
    }

    void UpgradeTherapyAndTakeTheQuests() {
        EXPECT_THROW(Player().CompleteQuest("upgradeTherapy"), Error);
        // The second upgrade replaces the cabinet and its instance id, so the id is looked up
        // afresh in each round.
        for (int level = 0; level < 2; ++level) Player().UpgradeCabinetLevel(Cabinet("therapy").InstanceId());
        EXPECT_EQ(Cabinet("therapy").Config().Key, "therapy_2");
        Player().CompleteQuest("upgradeTherapy");

        Advance(120'000);
        Player().CompleteQuest("treatTwo");
        EXPECT_EQ(Hard(), 55);
    }

    void HireStaff() {
        const auto earning = [&] { return Get<CabinetChecker>().CalculateEarningByLevel(Cabinet("therapy")); };
        const auto unstaffed = earning();
        Player().BuyOffer("hireTherapist");
        Player().AssignStaff("therapist", &Cabinet("therapy").Config());
        EXPECT_GT(earning(), unstaffed);

        Player().BuyOffer("hireSeniorDirector");
        Player().SetStaffAsDirector("seniorDirector");
        // A null cabinet stands for the director's own post, so the directorship has to be set
        // first.
        Player().AssignStaff("seniorDirector", nullptr);
        EXPECT_FALSE(User().StaffContainer().Find("director")->IsDirector());
        EXPECT_EQ(Hard(), 5);
    }

    void BuyEachKindOfOffer() {
        const auto& offers = Tables().ShopOfferTable();
        // Time-based amounts are worked out first, since the same values go into the purchases and
        // the sum below. The clock does not move in this step, so no treatment income blurs the
        // balances.
        const auto price =
            Get<OfferLib>().CalculateOfferPrice(*offers.At("campaign").Price.As<ShopOfferPriceTimeConfig>());
        const auto reward =
            Get<OfferLib>().CalculateOfferReward(*OfferLib::FindRewardTime(offers.At("timePack"))).Reward;
        const auto before = Soft();

        Player().BuyOffer("goldPack");
        Player().BuyOffer("bundle");
        Player().BuyOfferWithTimeReward("timePack", reward);
        Player().BuyOfferWithTimePrice("campaign", price);
        Player().BuyOffer("miner");
        Player().MinerTakeReward();

        EXPECT_GT(price.Amount, 0);
        EXPECT_EQ(Soft(), before + reward.Amount - price.Amount);
        // 5 + 100 + 99 - 10 - 3 comes to 191.
        EXPECT_EQ(Hard(), 5 + 100 + (100 - 1) - 10 + (7 - 10));
    }

    void MoveToTown() {
        SaveUp(5000);
        Player().MoveToLocation("town");
        EXPECT_EQ(User().Location().Config()->Key, "town");
        EXPECT_FALSE(User().RoomContainer().ContainsCabinet("xray"));
        const auto treated = Parameter("treated");
        Advance(60'000);
        EXPECT_GT(Parameter("treated"), treated);
    }

    void ComeBackAfterThreeHours() {
        constexpr std::int64_t hour = 3'600'000;
        Advance(hour / 6);
        const auto left = std::tuple(Now(), Soft(), Hard(), Parameter("treated"));
        Reload();
        EXPECT_EQ(std::tuple(Now(), Soft(), Hard(), Parameter("treated")), left);

        // The senior director keeps the hospital open for two of them.
        const auto income = Get<CabinetChecker>().CalculateOfflineIncome(2 * hour).Amount;
        ASSERT_GT(income, 0);
        Game().ProcessCommand(Get<CatchUpOfflineTicksCommand>(), {3 * hour});
        // Read after the catch-up, so that just the three rewards below count; together they pay
        // four times the income.
        const auto before = Soft();
        Player().TakeOfflineReward();
        Player().TakeOfflineAdsReward();
        Player().TakeOfflineHardReward();
        EXPECT_EQ(Soft(), before + income * 4);
        // One more coin has to come from new earnings, which shows that the hospital is working
        // again.
        SaveUp(Soft() + 1);
    }
};

TEST_F(Playthrough, FromTheVillageToAReturnInTown) {
    Json opening =
        Call("all", {{"items",
                      {Call("executeBonus", {{"bonusId", "born"}}), Call("executeBonus", {{"bonusId", "openDoors"}}),
                       Call("addQuest", {{"questId", "upgradeTherapy"}})}}});
    Json tables;
    // The opening bonus takes the place of the born bonus and runs that one itself, followed by
    // openDoors and the first quest.
    tables["bonus"]["opening"]["command"] = opening;
    tables["constant"]["bornBonusId"] = "opening";
    const LogRecorder log;
    StartWith(WriteJson(tables));

    BuildXray();
    UpgradeTherapyAndTakeTheQuests();
    HireStaff();
    BuyEachKindOfOffer();
    MoveToTown();
    ComeBackAfterThreeHours();
    EXPECT_THAT(log.Errors, ::testing::IsEmpty());
}

} // namespace
} // namespace wardwell
