#include <gmock/gmock.h>

#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/wallet/wallet.h"
#include "platform/settings_store.h"
#include "support/base/test_configs.h"
#include "support/game/test_game.h"
#include "tapping_player.h"

namespace wardwell {
namespace {

/// Games that players saved in the town and in the city with the tables of an earlier release. Balancing changes
/// numbers, never the keys that a save names, so these keep loading.
class SavedGames : public testing::TestWithParam<const char*> {};

TEST_P(SavedGames, AGameSavedWithEarlierTablesLoadsAndPlaysOn) {
    TestGame game;
    game.Outside().Settings().Set("Game", SourceFolderStorage("tests/game/saves")->ReadTextFile(GetParam()).value());
    game.Outside().Settings().Flush();
    game.Launch();
    ASSERT_EQ(game.Get<LocationEntity>().Config()->Key, GetParam());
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

} // namespace
} // namespace wardwell
