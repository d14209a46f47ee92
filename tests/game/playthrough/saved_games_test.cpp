#include <gmock/gmock.h>

#include "base/format.h"
#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/wallet/wallet.h"
#include "platform/settings_store.h"
#include "support/base/test_configs.h"
#include "support/game/test_game.h"
#include "tapping_player.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

/// Games that players saved in the town and in the city with the tables of an earlier release. Balancing changes
/// numbers, never the keys that a save names, so these keep loading.
class SavedGames : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Game.Outside().Settings().Set("Game",
                                      SourceFolderStorage("tests/game/saves")->ReadTextFile(GetParam()).value());
        Game.Outside().Settings().Flush();
        Game.Launch();
    }

    TestGame Game;
};

TEST_P(SavedGames, AGameSavedWithEarlierTablesLoadsAndPlaysOn) {
    ASSERT_EQ(Game.Get<LocationEntity>().Config()->Key, GetParam());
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

} // namespace
} // namespace wardwell
