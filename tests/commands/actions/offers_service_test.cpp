/*
 * Drives the offers service frame by frame and checks which offer each slot sells, then checks how
 * OfferLib turns minutes into money. The fixture supplies the frames itself, so a refresh happens
 * when a test calls NextFrame and not by real time. Scripts change the counter that the criteria
 * read, and the service notices that on a later frame.
 */
#include "model/offers/offers_service.h"

#include "commands/scripted_hospital.h"
#include "model/offers/offer_lib.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/room_container.h"
#include "model/services/frame_source.h"

namespace wardwell {
namespace {

// Stands in for the frame source, with a frame number that tests raise by hand.
class Shop : public ScriptedHospital, public IFrameSource {
protected:
    void AddBindings(Container& container) override { container.BindInstance<IFrameSource>(*this); }
    std::int64_t FrameNumber() const override { return _frame; }
    Subscription EveryFrame(std::string_view, std::function<void()> update) override {
        return _onFrame.Subscribe(update);
    }

    void NextFrame() {
        // The number goes up before the subscribers run, so they already see the new frame.
        ++_frame;
        _onFrame.Invoke();
    }

private:
    std::int64_t _frame = 0;
    Event<> _onFrame;
};

TEST_F(Shop, SellsTheFirstOfferOfEachSlotWhoseCriteriaHold) {
    // The mayor comes first in the slot but needs a counter of 1, so at the start the sale falls
    // to campaign, next in line.
    StartWith(R"({
        "shopOffer": {
            "mayor": {"criteria": [{"criteriaParam": {"paramId": "counter", "compare": "==", "value": 1}}], "view": [{"shopOfferViewMayor": {}}]},
            "standingMayor": {"view": [{"shopOfferViewMayor": {}}]}},
        "shopSlot": {"packs": {"offers": ["timePack"]}, "visits": {"offers": ["mayor", "campaign", "bundle"]}}})");
    auto& offers = Get<OffersService>();
    const auto onSale = [&] {
        return offers.GetFirstAvailableOfferFromSlot(&Tables().ShopSlotTable().At("visits"))->Config.Key;
    };
    offers.Start();
    EXPECT_EQ(onSale(), "campaign");
    EXPECT_FALSE(offers.GetOfferEntry("bundle")->IsAvailable);
    EXPECT_TRUE(offers.GetOfferEntry("standingMayor")->IsAvailable);
    // This lookup goes by view alone: it returns mayor, which is not available yet, although
    // standingMayor is.
    EXPECT_EQ(offers.GetOfferEntryWithView<ShopOfferViewMayorConfig>()->Config.Key, "mayor");
    EXPECT_EQ(offers.GetFirstAvailableOfferFromSlot(nullptr), nullptr);

    // The bonus changes the counter in the frame that has already been refreshed, so the slot
    // keeps its old offer until the next one.
    RunBonus("count");
    EXPECT_EQ(onSale(), "campaign") << "one refresh a frame";
    NextFrame();
    NextFrame();
    EXPECT_FALSE(offers.GetOfferEntry("campaign")->IsAvailable);
    EXPECT_EQ(onSale(), "mayor");
    // Two frames have passed with the mayor on sale, yet the popup is reported once.
    EXPECT_THAT(Analytics.Sent("popup_offer"),
                ::testing::ElementsAre(AnalyticsParameters{{"popup_type", "mayor"}, {"action", "show"}}));
}

TEST_F(Shop, ValuesTimeByTheIncomeWithoutPassingBoosts) {
    Patch("drugStore", "pharmacy", R"({"totalIncomePercent": 50.9})");
    // The skill adds 100 percent, which doubles the drug store's reward.
    Patch("location", "village", R"({"skills": [{"skillId": "drugStoreMultiplier", "value": "100"}]})");
    Patch("shopOffer", "timePack", R"({"reward": [{"shopOfferRewardTime": {"skipTime": 10, "deltaSkip": 1}}]})");
    StartWith();
    // The income is read before the boost starts, and every price below is still measured by it.
    // An income of 0 would make those comparisons hold trivially.
    const auto perMinute = Get<CabinetChecker>().CalculateTotalEarningsPerMinute(1);
    ASSERT_GT(perMinute, 100);
    RunBonus("doubleIncome");
    const auto& lib = Get<OfferLib>();
    const auto& offers = Tables().ShopOfferTable();

    EXPECT_EQ(lib.CalculateOfferPrice(*offers.At("campaign").Price.As<ShopOfferPriceTimeConfig>()).Amount,
              perMinute * 2);
    // Half of half a minute's income, then doubled by the skill.
    EXPECT_EQ(lib.CalculateDrugStoreReward(*User().RoomContainer().FindFirst<DrugStoreEntity>()).Amount,
              perMinute / 4 * 2);

    std::set<int> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        const auto [reward, minutes] = lib.CalculateOfferReward(*OfferLib::FindRewardTime(offers.At("timePack")));
        EXPECT_EQ(reward.Amount, perMinute * minutes);
        drawn.insert(minutes);
    }
    // A skip time of 10 with a delta of 1 yields 10 or 11: the upper end is included, and the
    // delta does not reach down to 9.
    EXPECT_EQ(drawn, (std::set{10, 11}));
}

} // namespace
} // namespace wardwell
