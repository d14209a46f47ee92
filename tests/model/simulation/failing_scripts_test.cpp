#include <gmock/gmock.h>

#include "support/base/log_recorder.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The bonus of the walkers' timer begins with `failing`, and then does what it always does.
std::string WalkersAfter(const std::string& failing) {
    return R"({"command": {"all": {"context": "global", "items": [)" + failing + R"(,
        {"executeBonus": {"context": "global", "bonusId": "walkerWithCold"}},
        {"setTimer": {"context": "user", "timerId": "nextWalker", "duration": {"getSpawnCooldown": {"context": "global"}}}}
    ]}}})";
}

TEST(FailingScripts, AFailingTimerBonusIsLoggedOnceAndTheClockGoesOnOverEveryStart) {
    const struct {
        std::string Failing;
        /// The village's arrivals a minute.
        std::string Arrivals;
        /// What the failing run did before it failed, and keeps.
        std::int64_t Counted;
    } cases[] = {
        {R"({"addMoney": {"context": "user", "moneyId": "soft", "amount": "-5000"}})", "6", 0},
        {R"({"nothing": {"context": "global"}})", "-100", 0},
        {R"({"executeBonus": {"context": "global", "bonusId": "nextWalker"}})", "6", 0},
        {R"({"integer": {"context": "global", "value": {"getMoney": {"context": "user", "moneyId": "soft"}}}})", "6",
         0},
        {R"({"addParking": {"context": "user", "parkingId": "parking", "level": 5000}})", "6", 0},
        {R"({"addStaff": {"context": "user", "staffId": "director"}})", "6", 0},
        {R"({"repeatBonus": {"context": "global", "bonusId": "count", "count": 1000000}})", "6", 100'000},
    };
    for (const auto& [failing, arrivals, counted] : cases) {
        FixtureHospital game;
        game.Patch("bonus", "nextWalker", WalkersAfter(failing));
        game.Patch("location", "village", R"({"skills": [{"skillId": "spawnPhase", "value": ")" + arrivals + R"("}]})");
        for (int start = 1; start <= 3; ++start) {
            const LogRecorder log;
            if (start == 1) {
                game.Start();
                game.RunBonus("openDoors");
            } else {
                game.Reload();
            }
            const auto later = game.Now() + 300'000;
            EXPECT_NO_THROW(game.AdvanceTo(later)) << failing;
            EXPECT_EQ(game.Now(), later) << failing;
            EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("[nextWalker] failed"))) << failing;
            EXPECT_EQ(game.Parameter("counter"), counted * start) << failing;
            // The cars' timer comes after the walkers' in the same step, and still brings cars.
            EXPECT_FALSE(game.Units().Entities().empty()) << failing;
        }
    }
}

} // namespace
} // namespace wardwell
