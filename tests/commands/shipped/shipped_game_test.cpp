/*
 * Plays the shipped game in simulated time and checks its balance: the pace of the quests, the
 * offers, the boosts and the gold. The fixture starts Game, and Player, a QuestFollower bound to
 * it, plays it second by second and keeps in Completed when each quest was done. Some tests take a
 * short cut by loading a saved city or putting money in the wallet. Whatever a test does, an error
 * in the log fails it at TearDown.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/clock/tickable.h"
#include "model/effects/effect_container.h"
#include "model/offers/offer_lib.h"
#include "model/player/location_entity.h"
#include "model/player/miner_entity.h"
#include "model/player/parameter_container.h"
#include "model/quests/criteria_checker.h"
#include "model/quests/quest_container.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/test_configs.h"
#include "support/headless/quest_chain.h"
#include "support/headless/quest_follower.h"
#include "support/headless/shipped_hospital.h"

namespace wardwell {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;

constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Hour = 60 * Minute;

class ShippedGame : public ::testing::Test {
protected:
    void SetUp() override { Game.Start(); }
    void TearDown() override { EXPECT_THAT(Log.Errors, IsEmpty()); }

    bool OnSale(const ShopOfferConfig& offer) {
        return Game.Get<CriteriaChecker>().AreAllCriteriaSatisfied(offer.Criteria());
    }

    /// Expects that everyone who is in the hospital now has left a while later.
    void ExpectNobodyStuck() {
        // Draws an id as a mark: units with a greater id were born later and may still be inside
        // when the ten minutes are over.
        const auto newest = Game.User().UnitContainer().GenerateNextInstanceId();
        for (const auto until = Game.Now() + 10 * Minute; Game.Now() < until;) Player.PlayOneSecond();
        for (const auto& [id, unit] : Game.User().UnitContainer().Entities()) {
            // Units of a type with this component stay until the player answers their offer, so
            // they do not count as stuck.
            const bool waitsForAnswer = unit->UnitType().Components.First<UnitTypeOpenOfferConfig>();
            EXPECT_TRUE(id > newest || waitsForAnswer) << unit->UnitType().Key << " " << id;
        }
    }

    /// Expects quests that belong where the hospital stands: some, and none that the chain gave before its move there.
    void ExpectQuestsOfTheLocation() {
        const auto& location = Game.User().Location().Config()->Key;
        const auto& active = Game.User().QuestContainer().ActiveQuests();
        EXPECT_FALSE(active.empty()) << location;
        for (const auto& quest : QuestsBeforeTheMoveTo(Game.Configs.Manager, location))
            EXPECT_FALSE(active.Contains(quest)) << quest << " in the " << location;
    }

    // The order matters: the log is there before the game is built, and the follower needs a
    // finished Game.
    LogRecorder Log;
    ShippedHospital Game;
    QuestFollower Player{Game};
};

TEST_F(ShippedGame, QuestsLeadToTheLastDepartmentAtTheIntendedPace) {
    while (Game.Now() < 30 * Minute) Player.PlayOneSecond();
    // Checked before play goes on, so that only waits within the first 30 minutes are held to this
    // limit.
    EXPECT_LE(Player.LongestWait, 2 * Minute);
    const bool finished = Player.PlayUntilCompleted("build_brain", 12 * Hour);

    // Printed ahead of the assertion, so that the pace can be read when it fails too; a time of
    // 90'000 shows as 1.5 min.
    for (const auto& [quest, time] : Player.Completed)
        std::cout << Format("{0:0.#} min: {1}\n", static_cast<double>(time) / Minute, quest);
    ASSERT_TRUE(finished);
    EXPECT_LE(Player.Completed.At("checkup_level_6") - Player.Completed.At("checkup_level_3"), 20'000);
    EXPECT_LE(Player.Completed.At("build_xray"), 5 * Minute);
    EXPECT_THAT(Player.Completed.At("move_town"), AllOf(Ge(30 * Minute), Le(60 * Minute)));
    EXPECT_THAT(Player.Completed.At("move_city"), AllOf(Ge(3 * Hour), Le(6 * Hour)));
    ExpectNobodyStuck();
}

TEST_F(ShippedGame, ARichPlayerFinishesEveryQuestAcrossRestarts) {
    Game.User().Wallet().Change("coins", BigInteger::ParseScientific("1e20"));
    const auto quests = Game.Configs.Manager.QuestTable().size();
    // At most 30 sessions of 300 seconds, with an hour away after each; the loop ends early once
    // as many quests are completed as the table has.
    for (int session = 0; session < 30 && Player.Completed.size() < quests; ++session) {
        // With neither an active quest nor an open dialog, nothing would be left to lead the
        // player on.
        ASSERT_FALSE(Game.User().QuestContainer().ActiveQuests().empty() && Game.User().DialogId().empty());
        for (int second = 0; second < 300; ++second) Player.PlayOneSecond();
        Game.ComeBackAfter(Hour);
    }
    EXPECT_EQ(Player.Completed.size(), quests);
    ExpectNobodyStuck();

    // The model works off one event time a frame, so the busiest hospital must leave a slow device some room.
    Game.RunBonus("promoter_television");
    int eventTimes = 0;
    // Jumps from one event time to the next and counts the jumps. Ten minutes have 600 seconds,
    // and the division drops the remainder: 12'599 jumps give 20 and pass, 12'600 give 21 and
    // fail.
    for (const auto until = Game.Now() + 10 * Minute; Game.Now() < until; ++eventTimes)
        Game.AdvanceTo(Game.User().NextTickAt());
    EXPECT_LE(eventTimes / 600, 20);
}

TEST_F(ShippedGame, APlayerWhoMovesOnEarlyGetsTheQuestsOfTheNewPlaceAndTheyLeadOn) {
    ASSERT_TRUE(Player.PlayUntilCompleted("build_xray", 10 * Minute));
    for (const auto* place : {"town", "city"}) {
        Game.User().Wallet().Change("coins", Game.Configs.Manager.LocationTable().At(place).Price.Amount());
        Game.Get<ICommandHandler>().MoveToLocation(place);
        ExpectQuestsOfTheLocation();

        Game.User().Wallet().Change("coins", BigInteger::ParseScientific("1e12"));
        // Counted after the move, so three further quests must be completed in the new place,
        // within 20 minutes.
        const auto completed = Player.Completed.size();
        for (const auto until = Game.Now() + 20 * Minute; Player.Completed.size() < completed + 3;) {
            ASSERT_LT(Game.Now(), until) << place;
            Player.PlayOneSecond();
        }
        ExpectQuestsOfTheLocation();
    }
}

TEST_F(ShippedGame, EveryOfferComesUpAndCanBeBought) {
    ASSERT_TRUE(Player.PlayUntilCompleted("build_xray", 10 * Minute));
    for (const auto* money : {"coins", "gold"}) Game.User().Wallet().Change(money, BigInteger::ParseScientific("1e15"));

    // Points into the offer table, at offers with a price only; what remains after the rounds was
    // never on sale.
    std::vector<const ShopOfferConfig*> unsold;
    for (const auto& offer : Game.Configs.Manager.ShopOfferTable().Values())
        if (offer.Price()) unsold.push_back(&offer);
    const PricePair coins(Game.Configs.Manager.Constant().SoftCurrencyIdRef(), 1);
    for (int round = 0; round < 60 && !unsold.empty(); ++round) {
        Game.RunBonus("visits");
        Game.Advance(Minute / 2);
        // The predicate buys as it goes, and std::erase_if asks it once per offer in a pass, so an
        // offer leaves the list with its one purchase. A purchase may change the criteria of
        // offers later in the same pass; those not on sale yet wait for another round.
        std::erase_if(unsold, [&](const ShopOfferConfig* offer) {
            if (!OnSale(*offer)) return false;
            if (offer->Price.As<ShopOfferPriceTimeConfig>())
                Game.Get<ICommandHandler>().BuyOfferWithTimePrice(offer->Key, coins);
            else
                Game.Get<ICommandHandler>().BuyOfferWithTimeReward(offer->Key, coins);
            return true;
        });
        // Turns the visits down, by offers such as visit_vip_declined, before the next round runs
        // the visits bonus again.
        for (const auto* visit : {"visit_mayor", "visit_vip", "visit_epidemic"})
            Game.Get<ICommandHandler>().BuyOffer(std::string(visit) + "_declined");
        // In each round every promo slot needs at least one offer on sale.
        for (const auto* slot : Game.Configs.Manager.Constant().PromoCategoryIdRef()->ShopSlotsList())
            EXPECT_TRUE(std::ranges::any_of(slot->OffersList(), [&](const auto* offer) { return OnSale(*offer); }));
    }
    for (const auto* offer : unsold) ADD_FAILURE() << offer->Key << " was never on sale";
    ExpectNobodyStuck();
}

TEST_F(ShippedGame, EveryBoostCountsTheSameInWhatIsShownAndWhatIsPaid) {
    Game.Load(SourceFolderStorage("tests/game/saves")->ReadTextFile("city").value());
    const auto& paid = Game.Get<CabinetChecker>();
    const auto& shown = Game.Get<OfferLib>().CabinetCheckerForEarnCalculation();
    auto& effects = Game.User().EffectContainer();
    for (const auto& effect : Game.Configs.Manager.EffectTable().Values()) {
        // One effect at a time: it is added, both checkers are compared on each cabinet, then it
        // is removed, so that a difference belongs to the effect named in the message.
        Game.Act([&] { effects.AddEffect(Game.Get<EffectEntity::IFactory>().Create(effect)); });
        for (const auto& cabinet : Game.User().RoomContainer().RoomsOf<CabinetEntity>()) {
            EXPECT_EQ(shown.CalculateWorkDuration(*cabinet), paid.CalculateWorkDuration(*cabinet))
                << effect.Key << " in " << cabinet->Config().Key;
            EXPECT_EQ(shown.CalculateEarningPerMinute(*cabinet), paid.CalculateEarningPerMinute(*cabinet))
                << effect.Key << " in " << cabinet->Config().Key;
        }
        Game.Act([&] { effects.RemoveEffect(effect.Key); });
    }
}

TEST_F(ShippedGame, NoPurchasePaysBackMoreGoldThanItCosts) {
    const auto saved = SourceFolderStorage("tests/game/saves")->ReadTextFile("city").value();
    const auto& tables = Game.Configs.Manager;
    const auto& gold = tables.Constant().HardCurrencyId;
    const PricePair coins(tables.Constant().SoftCurrencyIdRef(), 1);
    for (const auto& offer : tables.ShopOfferTable().Values()) {
        const auto* price = offer.Price.As<ShopOfferPriceMoneyConfig>();
        if (!price || price->MoneyId != gold) continue;
        // Each offer starts from the same save, so no earlier purchase adds to its payout.
        Game.Load(saved);
        // Such as the visitor whom a visit's offer waits for.
        for (const auto* wanted : offer.Criteria.All<CriteriaParamConfig>())
            if (wanted->Compare == "==")
                Game.User().ParameterContainer().SetParameterValue(wanted->ParamIdRef(), wanted->Value);
        ASSERT_TRUE(OnSale(offer)) << offer.Key;
        Game.User().Wallet().Change(gold, price->Amount());
        // Read after the price was put in the wallet, so that this gift is not taken for gold paid
        // back. What was earned is compared, not the balance, which paying would lower: at a price
        // of 50, up to 50 may come back.
        const auto before = Game.User().Wallet().AmountEarned(gold);
        Game.Get<ICommandHandler>().BuyOfferWithTimeReward(offer.Key, coins);
        // A course of daily payouts is followed to its end, taking each day's.
        for (int day = 0; day < 100 && Game.User().MinerEntity().IsRunning(Game.Now()); ++day) {
            Game.Get<ICommandHandler>().MinerTakeReward();
            Game.ComeBackAfter(TicksPerDay);
        }
        EXPECT_LE(Game.User().Wallet().AmountEarned(gold) - before, price->Amount()) << offer.Key;
    }
}

} // namespace
} // namespace wardwell
