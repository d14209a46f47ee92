#include <gmock/gmock.h>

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
class SavedGames : public testing::TestWithParam<const char*> {};

TEST_P(SavedGames, AGameSavedWithEarlierTablesLoadsAndPlaysOn) {
    TestGame game;
    const auto save = SavedGame(GetParam());
    LaunchOn(game, save);
    ASSERT_EQ(game.Get<LocationEntity>().Config()->Key, GetParam());
    // Its quests belong where it stands, so it goes on with them where it left off.
    for (const auto& saved : SavedQuests(save)) {
        const auto quest = game.Get<QuestContainer>().GetActiveQuest(saved.at("QuestId").get<std::string>());
        ASSERT_NE(quest, nullptr) << saved;
        if (saved.contains("Criteria")) {
            const auto count = saved["Criteria"]["TriggerCount"].get<std::string>();
            EXPECT_EQ(quest->GetCurrentProgress(), BigInteger::Parse(count)) << saved;
        }
    }
    TappingPlayer player(game);
    const auto earned = [&] { return game.Get<Wallet>().AmountEarned("coins"); };
    const auto before = earned();
    for (int turn = 0; turn < 100 && player.Completed.empty(); ++turn) {
        player.TakeTurn();
        ASSERT_THAT(game.Logged.Errors, testing::IsEmpty());
    }
    EXPECT_FALSE(player.Completed.empty());
    EXPECT_GT(earned(), before);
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
