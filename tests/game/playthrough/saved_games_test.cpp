#include <gmock/gmock.h>

#include "base/format.h"
#include "base/json.h"
#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/wallet/wallet.h"
#include "platform/settings_store.h"
#include "support/base/test_configs.h"
#include "support/game/test_game.h"
#include "support/headless/quest_chain.h"
#include "tapping_player.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

Json SavedGame(const std::string& name) {
    return ParseJson(SourceFolderStorage("tests/game/saves")->ReadTextFile(name).value());
}

void LaunchOn(TestGame& game, const Json& save) {
    game.Outside().Settings().Set("Game", WriteJson(save));
    game.Outside().Settings().Flush();
    game.Launch();
}

const Json& SavedQuests(const Json& save) {
    return save.at("User").at("QuestContainer").at("QuestContainer");
}

/// Games that players saved in the town and in the city with the tables of an earlier release. Balancing changes
/// numbers, never the keys that a save names, so these keep loading.
class SavedGames : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { LaunchOn(Game, Save); }

    const Json Save = SavedGame(GetParam());
    TestGame Game;
};

TEST_P(SavedGames, AGameSavedWithEarlierTablesLoadsAndPlaysOn) {
    ASSERT_EQ(Game.Get<LocationEntity>().Config()->Key, GetParam());
    // Its quests belong where it stands, so it goes on with them where it left off.
    for (const auto& saved : SavedQuests(Save)) {
        const auto quest = Game.Get<QuestContainer>().GetActiveQuest(saved.at("QuestId").get<std::string>());
        ASSERT_NE(quest, nullptr) << saved;
        if (saved.contains("Criteria")) {
            const auto count = saved["Criteria"]["TriggerCount"].get<std::string>();
            EXPECT_EQ(quest->GetCurrentProgress(), BigInteger::Parse(count)) << saved;
        }
    }
    TappingPlayer player(Game);
    const auto earned = [&] { return Game.Get<Wallet>().AmountEarned("coins"); };
    const auto before = earned();
    for (int turn = 0; turn < 100 && player.Completed.empty(); ++turn) {
        player.TakeTurn();
        ASSERT_THAT(Game.Logged.Errors, testing::IsEmpty());
    }
    EXPECT_FALSE(player.Completed.empty());
    EXPECT_GT(earned(), before);
}

// Those hospitals have more devices than the patients of their day could keep busy.
TEST_P(SavedGames, AGameSavedWithEarlierTablesGetsPatientsForEveryDevice) {
    const auto income = TappingPlayer(Game).MeasureIncome(3min);
    std::cout << Format("  coins a minute: shown {0:0.#}, earned {1:0.#}, away {2:0.#}", income.Shown, income.Earned,
                        income.Away)
              << std::endl;
    EXPECT_GE(income.Earned, .8 * income.Shown);
    EXPECT_LE(income.Away, income.Earned);
}

INSTANTIATE_TEST_SUITE_P(, SavedGames, testing::Values("town", "city"));

/// Earlier tables left a player who moved on before finishing the village's quests with those.
TEST(SavedGame, ThatMovedOnEarlyGetsTheQuestsOfWhereItStandsAndKeepsTheRest) {
    TestGame game;
    const auto save = SavedGame("town_moved_early");
    LaunchOn(game, save);
    ASSERT_EQ(game.Get<LocationEntity>().Config()->Key, "town");
    const auto coins = save["User"]["Wallet"]["Wallet"]["coins"].get<std::string>();
    EXPECT_EQ(game.Get<Wallet>().Amount("coins"), BigInteger::Parse(coins));

    const auto& quests = game.Get<QuestContainer>();
    const auto behind = QuestsBeforeTheMoveTo(game.Get<IConfigManager>(), "town");
    for (const auto& saved : SavedQuests(save))
        ASSERT_TRUE(behind.contains(saved.at("QuestId").get<std::string>())) << saved;
    EXPECT_FALSE(quests.ActiveQuests().empty());
    for (const auto& quest : behind) EXPECT_FALSE(quests.IsQuestActive(quest)) << quest;

    TappingPlayer player(game);
    for (int turn = 0; turn < 100 && player.Completed.empty(); ++turn) player.TakeTurn();
    EXPECT_FALSE(player.Completed.empty());
    EXPECT_FALSE(game.Get<QuestContainer>().ActiveQuests().empty());
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

} // namespace
} // namespace wardwell
