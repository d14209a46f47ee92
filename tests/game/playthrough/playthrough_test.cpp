#include <gmock/gmock.h>

#include "base/format.h"
#include "config/configs.h"
#include "model/game/game_entity.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "support/game/test_game.h"
#include "tapping_player.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t Minute = 60'000;

struct Milestone {
    const char* Quest;
    std::int64_t EarliestMinute;
    std::int64_t LatestMinute;
    std::chrono::hours AwayAfterwards{0};
};

/// Where the hospital is weighed for what it earns against what it shows: at every milestone past the tutorial, which
/// are each location's arrival and its last department.
bool IsWeighedAt(std::string_view quest) {
    return quest != "checkup_level_6";
}

#ifdef WARDWELL_SANITIZE
constexpr Milestone Milestones[] = {{"checkup_level_6", 0, 2}, {"build_xray", 0, 5}, {"move_town", 30, 60}};
#else
constexpr Milestone Milestones[] = {{"checkup_level_6", 0, 2}, {"build_xray", 0, 5},        {"move_town", 30, 60},
                                    {"build_heart", 30, 240},  {"move_city", 180, 360, 3h}, {"build_brain", 360, 720}};
#endif

struct Playthrough : testing::Test {
    TestGame Game;
    TappingPlayer Player{Game};

    std::int64_t Now() { return Game.Get<GameEntity>().NowTicks(); }

    /// Expects that everyone who is here now, and every car, has left a while later, unless they wait for a tap.
    void ExpectNobodyStuck() {
        Game.Play(30s);
        auto& units = Game.Get<UnitContainer>();
        ASSERT_FALSE(units.Entities().empty());
        const auto newest = units.Entities().rbegin()->first;
        const auto stillHere = [&] {
            std::string names;
            for (const auto& [id, unit] : units.Entities()) {
                const auto& type = unit->UnitType();
                const bool waitsForTap =
                    type.Components.First<UnitTypeOpenOfferConfig>() || type.Key == "ambulance_patient";
                if (id <= newest && !waitsForTap) names += type.Key + " ";
            }
            return names;
        };
        EXPECT_TRUE(Game.PlayUntil([&] { return stillHere().empty(); }, 10min)) << stillHere();
    }

    /// Expects that steady play earns at least three quarters of the income shown, and that time away pays no more.
    void ExpectHonestIncome(const char* quest) {
        const auto income = Player.MeasureIncome(3min);
        std::cout << Format("  coins a minute: shown {0:0.#}, earned {1:0.#}, away {2:0.#}", income.Shown,
                            income.Earned, income.Away)
                  << std::endl;
        EXPECT_GE(income.Earned, .75 * income.Shown) << quest;
        EXPECT_LE(income.Away, income.Earned) << quest;
    }
};

TEST_F(Playthrough, TapsLeadFromTheFirstLaunchToTheLastDepartment) {
    Game.Launch();
    for (const auto& [quest, earliest, latest, awayAfterwards] : Milestones) {
        while (!Player.Completed.Contains(quest)) {
            ASSERT_LE(Now(), latest * Minute)
                << "too late for " << quest << ", " << Player.Completed.size() << " quests in";
            Player.TakeTurn();
            ASSERT_THAT(Game.Logged.Errors, testing::IsEmpty());
        }
        const auto reachedAt = Player.Completed.At(quest);
        std::cout << Format("{0:0.#} min: {1}", static_cast<double>(reachedAt) / Minute, quest) << std::endl;
        EXPECT_GE(reachedAt, earliest * Minute) << quest;
        if (earliest > 0) ExpectNobodyStuck();
        if (IsWeighedAt(quest)) ExpectHonestIncome(quest);
        if (awayAfterwards > 0h) Game.Relaunch(awayAfterwards);
    }
    Game.Relaunch(3h);
    Player.TakeTurn();
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

} // namespace
} // namespace wardwell
