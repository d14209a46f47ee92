/*
 * Buys, refuses and reports shop offers through player actions on a scripted hospital, then reads
 * back the money, the save and the analytics events. Each test lays its own JSON tables over the
 * standard ones, so an expected amount mixes both: the player starts with 50 hard currency and the
 * standard goldPack adds 100. The clock stands still until a test advances it, which lets the
 * miner tests hit exact day boundaries.
 */
#include "commands/actions/offers/offer_actions.h"

#include "commands/actions/offers/lack_of_gold_popup_opener.h"
#include "commands/scripted_hospital.h"
#include "model/clock/tickable.h"
#include "model/player/miner_entity.h"
#include "support/base/log_recorder.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture is itself the popup opener that the actions call, so a proposed offer ends up in a
// string instead of on a screen.
class OfferActions : public ScriptedHospital, public ILackOfGoldPopupOpener {
protected:
    std::string Proposed;

    void AddBindings(Container& container) override { container.BindInstance<ILackOfGoldPopupOpener>(*this); }
    void ShowPopupLackOfGold(const ShopOfferConfig* offer) override { Proposed = offer->Key; }
};

TEST_F(OfferActions, ReportHardCurrencyByWhatWasBought) {
    const auto forGold = ParseJson(R"({"price": {"shopOfferPriceMoney": {"moneyId": "hard", "amount": "2"}}})");
    Json tables = ParseJson(R"({"staff": {"doc_01_a": {"type": "Doctor"}}})");
    // This loop assigns whole offers, so the analytics key and the staff reward have to be added
    // after it or they would be overwritten.
    for (const auto* key : {"a_hard_soft", "a_ads_hard", "a_ads", "grant", "hire"}) tables["shopOffer"][key] = forGold;
    tables["shopOffer"]["grant"]["analyticsKey"] = "renamed";
    tables["shopOffer"]["hire"]["reward"] = ParseJson(R"([{"shopOfferRewardStaff": {"staffId": "doc_01_a"}}])");
    StartWith(WriteJson(tables));

    const std::tuple<std::string, std::string, std::string, std::int64_t> cases[] = {
        {"a_hard_soft", "buy_soft", "a_hard_soft", -2}, {"a_ads_hard", "buy_hard", "a_ads_hard", -2},
        {"a_ads", "ads_reward", "a_ads", -2},           {"grant", "collect_grant", "renamed", -2},
        {"hire", "buy_doctor", "buy/doc/01_a", -2},     {"goldPack", "ads_reward", "goldPack", 100},
        {"campaign", "collect_grant", "campaign", -3},
    };
    // The category follows from the offer: a key ending in _soft or _hard gives buy_soft or
    // buy_hard, a staff reward gives buy_doctor. An analyticsKey replaces the item id, and the
    // staff key doc_01_a is reported as buy/doc/01_a.
    for (const auto& [offer, category, item, change] : cases) {
        Analytics.Events.clear();
        const auto before = Hard();
        // A time price of 3 is handed over for each offer, but campaign alone is charged it; the
        // five offers above cost their own 2, and goldPack just pays out its 100.
        Player().BuyOfferWithTimePrice(offer, {Tables().Constant().HardCurrencyIdRef(), 3});
        EXPECT_EQ(Hard() - before, change);
        EXPECT_THAT(Analytics.Sent("hard_currency"),
                    ElementsAre(AnalyticsParameters{{"category", category}, {"item_id", item}, {"value", change}}));
    }

    // An offer that moves no hard currency sends no such event.
    Analytics.Events.clear();
    Player().BuyOffer("buildXray");
    EXPECT_THAT(Analytics.Sent("hard_currency"), IsEmpty());
}

TEST_F(OfferActions, GoldBeyondTheRangeOfItsReportIsStillPaidAndSpent) {
    // 10^20 does not fit into 64 bits, whose signed maximum is about 9.2 * 10^18.
    const std::string huge = "100000000000000000000";
    const Json price{{"moneyId", "hard"}, {"amount", huge}};
    Json tables;
    tables["constant"]["tripleWelcomeBonusPrice"] = price;
    tables["bonus"]["gold"]["command"] = Call("addMoney", price);
    tables["shopOffer"]["dear"]["price"]["shopOfferPriceMoney"] = price;
    StartWith(WriteJson(tables));

    // With H for the huge amount, the balance runs 50 + H - H + H, and the hard offline reward
    // then costs H, which leaves 50. The plain offline reward has to be taken before the hard one
    // is on offer.
    Player().BuyOffer("goldPack");
    Player().BuyOffer("dear");
    Player().BuyOffer("goldPack");
    Player().TakeOfflineReward();
    Player().TakeOfflineHardReward();

    EXPECT_EQ(Hard(), 50);
    // The reported value is clamped symmetrically: the lower bound is the negated maximum, not the
    // minimum, which is one less.
    EXPECT_EQ(Analytics.Sent("hard_currency").back().back(),
              (AnalyticsParameter{"value", -std::numeric_limits<std::int64_t>::max()}));
}

// Each patch breaks one offer in a different way: a criterion that a counter of 0 fails, a bundle
// that contains itself, staff that does not exist, and a price of 51 against a balance of 50.
TEST_F(OfferActions, RefusedOfferCostsNothing) {
    Patch("shopOffer", "finishXray",
          R"({"criteria": [{"criteriaParam": {"paramId": "counter", "compare": ">", "value": 0}}]})");
    Patch("shopOffer", "bundle", R"({"reward": [{"shopOfferRewardOffer": {"offerId": "bundle"}}]})");
    Patch("shopOffer", "hireTherapist", R"({"reward": [{"shopOfferRewardStaff": {"staffId": "nobody"}}]})");
    Patch("shopOffer", "miner", R"({"price": {"shopOfferPriceMoney": {"moneyId": "hard", "amount": "51"}}})");
    StartWith(R"({"shopOffer": {"priceless": {"bonusId": "gold"}}})");
    const auto before = Save();

    const std::pair<std::string, std::string> cases[] = {
        {"", "_shopOfferConfigId is null or empty!"},
        {"unknown", "'unknown' was not found"},
        {"priceless", "Offer price is null"},
        {"finishXray", "BuyOfferCommand: offer finishXray criteria are not met!"},
        {"bundle", "bundle"},
        {"hireTherapist", "The staff of offer hireTherapist"},
        {"campaign", "The time price of offer campaign"},
        {"miner", "not enough money"},
    };
    // The tables are checked before anything is paid or granted, so a refusal found late, such as
    // the bad reward, must still leave the save untouched.
    for (const auto& refusal : cases) EXPECT_ERROR(Player().BuyOffer(refusal.first), Error, refusal.second);
    EXPECT_EQ(Save(), before);
    EXPECT_EQ(Outside.Saves, 0);

    // Granting a reward directly asks for no price, so the offer refused above pays its 100 here.
    Player().GrabReward(Tables().ShopOfferTable().At("priceless"), {});
    EXPECT_EQ(Hard(), 150);
}

TEST_F(OfferActions, StaffBelongsToTheDepartmentThatOffersIt) {
    StartWith();
    const auto department = [&](const char* offer) {
        // The reward is dereferenced at once, so the lambda fits only offers that carry a staff
        // reward.
        return BuyOfferCommand::SearchCabinetAnalyticKey(
            Tables(), *Tables().ShopOfferTable().At(offer).TryGetReward<ShopOfferRewardStaffConfig>());
    };
    EXPECT_EQ(department("hireTherapist"), "therapy");
    EXPECT_EQ(department("hireSeniorDirector"), "hospital");
}

TEST_F(OfferActions, MinerPaysOnceADayUntilItsLastDay) {
    StartWith();
    EXPECT_ERROR(Player().MinerTakeReward(), Error, "miner entity is not set");
    // Buying at tick 5000 shows that miner days count from the purchase and not from midnight: the
    // next reward is due at 5000 + 86400000 = 86405000.
    AdvanceTo(5'000);
    Player().BuyOffer("miner");
    Player().MinerTakeReward();
    // This stops one tick short of the second day.
    Advance(TicksPerDay - 1);
    EXPECT_ERROR(Player().MinerTakeReward(), Error,
                 "already taken for this day! Details: DayNumber: 0, NextRewardAt: 86405000, RewardAt: 5000");

    // The clock now stands exactly two days after the purchase. Day 1 went by unclaimed and is not
    // paid later, so two rewards of 7 come in against the price of 10.
    Advance(1 + TicksPerDay);
    Player().MinerTakeReward();
    EXPECT_EQ(Hard(), 50 - 10 + 2 * 7);
    EXPECT_EQ(Analytics.Sent("gold_miner").back(),
              (AnalyticsParameters{{"action", "currency_clicked"}, {"miner_day", std::int64_t{2}}}));
    // Days count from 0, so day 2 is the last of three, and taking its reward removes the miner.
    EXPECT_FALSE(User().MinerEntity().IsValid());
}

TEST_F(OfferActions, LapsedMinerPaysNothingAndCanBeBoughtAgain) {
    StartWith();
    Player().BuyOffer("miner");
    // Once the three days are over, the miner no longer runs and blocks neither an error for a
    // late claim nor a new purchase.
    Advance(3 * TicksPerDay + 1);
    EXPECT_ERROR(Player().MinerTakeReward(), Error, "offer is completed!");
    EXPECT_FALSE(User().MinerEntity().IsRunning(Now()));

    Player().BuyOffer("miner");
    Player().MinerTakeReward();
    EXPECT_EQ(Hard(), 50 - 2 * 10 + 7);
}

TEST_F(OfferActions, ShortfallIsMetByTheSmallestPackThatCoversIt) {
    // The views of medium add up to 400 + 100 = 500. The coins offer would cover any shortfall
    // below, but its type is soft, so it must not be proposed.
    StartWith(R"({"shopOffer": {
        "large": {"offerType": "hard", "view": [{"shopOfferViewHard": {"displayReward": "1200"}}]},
        "medium": {"offerType": "hard", "price": {"shopOfferPriceMoney": {"moneyId": "soft", "amount": "90"}},
                   "view": [{"shopOfferViewHard": {"displayReward": "400"}}, {"shopOfferViewHard": {"displayReward": "100"}}]},
        "coins": {"offerType": "soft", "view": [{"shopOfferViewHard": {"displayReward": "9000"}}]}}})");
    const LogRecorder log;
    // A shortfall of 100 is just met by goldPack and 101 already needs medium. Nothing covers
    // 5000, so the largest pack is proposed instead.
    for (const auto& [missing, pack] :
         {std::pair{100, "goldPack"}, {101, "medium"}, {500, "medium"}, {5000, "large"}}) {
        Player().ShowLackOfGoldPopup("hard", missing, {{"item_id", "boost"}, {"value", 7}});
        EXPECT_EQ(Proposed, pack);
    }
    // The large pack has no price to report, which only the log hears of.
    ASSERT_EQ(Analytics.Sent("hard_popup").size(), 3u);
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_EQ(Analytics.Sent("hard_popup").back(), (AnalyticsParameters{{"item_id", "boost"},
                                                                        {"value", 7},
                                                                        {"popup_value", BigInteger(500)},
                                                                        {"price", 90.0},
                                                                        {"currency", "soft"},
                                                                        {"inapp_id", "popup/medium"}}));

    // Without a value in the caller's data the event is dropped and an error logged, yet the popup
    // still opens: Proposed changes from large to goldPack.
    Player().ShowLackOfGoldPopup("hard", 1, {{"item_id", "boost"}});
    EXPECT_EQ(Proposed, "goldPack");
    EXPECT_EQ(log.Errors.back(), "Analytic data in not full!");
    EXPECT_ERROR(Player().ShowLackOfGoldPopup("gems", 1, {}), ArgumentOutOfRangeError,
                 "No configs with hard has been found!");
    EXPECT_EQ(Outside.Saves, 0);
}

} // namespace
} // namespace wardwell
