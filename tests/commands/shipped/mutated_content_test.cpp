/*
 * Feeds damaged saves, tables and scripts to the shipped game and checks that it fails in no way
 * but by an Error. One good save is played and kept for the whole suite; Mutate damages a JSON
 * document at one place, the test loads or runs the result through Attempt, and PlayAWhile drives
 * the game on. An exception of another type escapes Attempt and fails the test. A SCOPED_TRACE
 * names the damage in the failure message.
 */
#include <gmock/gmock.h>

#include "base/field_reader.h"
#include "base/json.h"
#include "commands/actions/command_handler.h"
#include "commands/actions/offline/offline_actions.h"
#include "config/configs.h"
#include "model/quests/quest_container.h"
#include "model/rooms/room_container.h"
#include "model/scripting/processor.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/headless/quest_follower.h"
#include "support/headless/shipped_hospital.h"

namespace wardwell {
namespace {

// Lists pointers to all values below json, parents before their children, leaving out the root
// itself. For {"a": [5]} that is /a and then /a/0; a scalar or null has nothing below it.
void CollectPlaces(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& places) {
    if (!json.is_structured()) return;
    for (const auto& [key, value] : json.items()) {
        places.push_back(at / key);
        CollectPlaces(value, at / key, places);
    }
}

/// Damages the shipped content at random. Whatever comes of it may fail with an `Error`, but may not crash, hang or
/// throw anything else.
class MutatedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ShippedHospital game;
        game.Start();
        game.User().Wallet().Change("coins", BigInteger::ParseScientific("1e15"));
        QuestFollower player(game);
        for (int second = 0; second < 150; ++second) player.PlayOneSecond();
        GoodSave = game.Save();
    }

    template <class List>
    const auto& Pick(const List& list) {
        // The list must not be empty, and Integer has to leave out its upper bound, since the end
        // iterator cannot be dereferenced. The result refers into the list.
        return *std::next(list.begin(), Dice.Integer(0, static_cast<int>(list.size())));
    }

    /// Drops one value, or replaces it by an extreme of its type, by one of another type or by another of the document.
    std::string Mutate(Json& document) {
        static const Json numbers = ParseJson("[0, -1, 1, 999, 2147483647, -2147483648, 9223372036854775807, 1e30]");
        static const Json texts = ParseJson(R"(["", "gone", "-1", "0", "1e9000", "99999999999999999999"])");
        static const Json strangers = ParseJson(R"([null, true, 7, "x", [], [null], {}, {"x": null}])");
        std::vector<Json::json_pointer> places;
        CollectPlaces(document, Json::json_pointer(), places);
        const auto place = Pick(places);
        auto& value = document[place];
        auto& parent = document[place.parent_pointer()];

        const int how = Dice.Integer(0, 8);
        // Of the eight outcomes, 0 drops the value, 1 puts in a stranger and 2 copies another
        // place. With 3 to 7 an array or object is also replaced by a copy, a scalar by an
        // extreme. An element of an array is not dropped: there 0 goes the way of 3 to 7.
        if (how == 0 && parent.is_object()) {
            parent.erase(place.back());
            return place.to_string() + " dropped";
        }
        // The picked place may lie inside the value it replaces, which works because a JSON
        // assignment takes its source by value and so copies it first.
        if (how == 1)
            value = Pick(strangers);
        else if (how == 2 || value.is_structured())
            value = document[Pick(places)];
        else
            value = Pick(value.is_string() ? texts : numbers);
        return place.to_string() + " = " + WriteJson(value);
    }

    static bool Attempt(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const Error& error) {
            EXPECT_NE(error.Message(), "");
            return false;
        }
    }

    /// Goes on after each error, as the frame loop does.
    static void PlayAWhile(HeadlessGame& game) {
        auto& player = game.Get<ICommandHandler>();
        Attempt([&] { game.Game().ProcessCommand(game.Get<CatchUpOfflineTicksCommand>(), {3'600'000}); });
        Attempt([&] { player.TakeOfflineReward(); });
        for (int frame = 0; frame < 100; ++frame) Attempt([&] { game.Game().SetTicks(game.Now() + 1'000); });

        for (const auto& room : game.User().RoomContainer().Rooms())
            for (const auto upgrade :
                 {&ICommandHandler::UpgradeCabinetLevel, &ICommandHandler::UpgradeCabinetTimer,
                  &ICommandHandler::UpgradeCabinetDevicesCount, &ICommandHandler::UpgradeParkingDevicesCount})
                Attempt([&] { (player.*upgrade)(room->InstanceId()); });
        // Iterates over a copy, since completing a quest changes which ones are active.
        for (const auto quests = game.User().QuestContainer().ActiveQuests(); const auto& quest : quests.Keys())
            Attempt([&] { player.CompleteQuest(quest); });
        // The outer attempt covers getting at the offer table, the inner one each purchase, so
        // that an offer that fails does not keep the others from being tried.
        Attempt([&] {
            const auto& tables = game.Configs.Manager;
            for (const auto& offer : tables.ShopOfferTable().Keys())
                Attempt([&] { player.BuyOfferWithTimeReward(offer, {tables.Constant().SoftCurrencyIdRef(), 1}); });
        });
        Attempt([&] { player.MinerTakeReward(); });
        // After all that, a save may not fail even with an Error.
        EXPECT_NO_THROW(game.Save());
    }

    static inline std::string GoodSave;
    LogRecorder Log;
    // A fixture is built anew for each test, so each starts from seed 1 and meets the same damage
    // on the next run.
    SeededRandom Dice{1};
};

TEST_F(MutatedContent, ASaveIsRefusedOrLoadsToAGameThatSavesAndLoadsAgain) {
    ShippedHospital game;
    for (int round = 0; round < 100; ++round) {
        auto save = ParseJson(GoodSave);
        SCOPED_TRACE(Mutate(save));
        if (!Attempt([&] { game.Load(WriteJson(save)); })) continue;
        PlayAWhile(game);
        EXPECT_NO_THROW(game.Reload());
    }
}

TEST_F(MutatedContent, ATableDoesNoWorseThanFailWhatReadsIt) {
    for (const auto* name : {"cabinet", "cabinetType", "constant", "drugStore", "effect", "illness", "location",
                             "parking", "parkingCabinet", "roomType", "shopOffer", "staff", "unitGoal", "unitType"}) {
        for (int round = 0; round < 3; ++round) {
            // A new game in each of the 14 * 3 = 42 rounds keeps the damage to one table at a
            // time.
            ShippedHospital game;
            auto& file = game.Configs.Storage->Files.at(name);
            auto table = ParseJson(*file);
            SCOPED_TRACE(name + Mutate(table));
            file = WriteJson(table);
            if (Attempt([&] { game.Load(GoodSave); })) PlayAWhile(game);
        }
    }
}

TEST_F(MutatedContent, AScriptDoesNoWorseThanFailItsRun) {
    ShippedHospital game;
    for (int round = 0; round < 20; ++round) {
        // The good save is loaded again after 25 scripts, whose effects pile up until then; 20
        // rounds make 500 mutants.
        game.Load(GoodSave);
        for (int scripts = 0; scripts < 25; ++scripts) {
            const auto& [key, bonus] = Pick(game.Configs.Manager.BonusTable());
            auto command = *bonus.Command;
            SCOPED_TRACE(key + Mutate(command));
            Attempt([&] {
                game.Act([&] { game.Get<IProcessor>().ExecuteCommand(ReadJson<RawCommand>(command), "mutant"); });
            });
        }
        PlayAWhile(game);
    }
}

} // namespace
} // namespace wardwell
