/*
 * Drives the game clock by hand and checks when scheduled events run, what a failed command leaves
 * behind and when a stall is logged. The events are the expiries of two effects, which bonuses add
 * on request. Each test starts from a game that has already run its born bonus, and then steps,
 * jumps or finalizes the clock itself.
 */
#include "model/game/game_entity.h"

#include "model/effects/effect_container.h"
#include "model/player/timer_container.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameEntityTest : public ::testing::Test {
protected:
    GameEntityTest() { Game.Start(); }

    /// Schedules events at 1000 and 3000.
    void Schedule() {
        Game.RunBonus("short");
        Game.RunBonus("long");
    }
    std::size_t EffectCount() const { return Game.User().EffectContainer().Effects().size(); }

    // Built before the constructor body runs, so the tables are in place when Start looks for the
    // born bonus.
    HeadlessGame Game{R"({
        "constant": {"bornBonusId": "born"},
        "timer": {"welcome": {}},
        "effect": {
            "short": {"behaviour": {"effectBehaviourExpire": {"duration": 1000}}},
            "long": {"behaviour": {"effectBehaviourExpire": {"duration": 3000}}}},
        "bonus": {
            "born": {"command": {"setTimer": {"context": "user", "timerId": "welcome", "duration": 500}}},
            "short": {"command": {"addEffect": {"context": "user", "effectId": "short"}}},
            "long": {"command": {"addEffect": {"context": "user", "effectId": "long"}}}}})"};
};

TEST_F(GameEntityTest, TheBornBonusRunsBeforeTimeBegins) {
    // A duration of 500 that ends at 499 means the timer was set at -1, one tick before zero.
    EXPECT_EQ(Game.User().TimerContainer().ExpiresAt("welcome"), 499);
}

TEST_F(GameEntityTest, WorksOffOneEventTimePerCallAndNeverGoesBack) {
    Schedule();
    std::vector<std::int64_t> times;
    // The request for 400 leaves the clock at 500. The first request for 5000 stops at the expiry
    // at 1000, the second at 3000, and only the third arrives.
    for (const int ticks : {500, 400, 5000, 5000, 5000}) {
        Game.Game().SetTicks(ticks);
        times.push_back(Game.Now());
    }
    EXPECT_THAT(times, ElementsAre(500, 500, 1000, 3000, 5000));
    EXPECT_EQ(EffectCount(), 0U);
}

TEST_F(GameEntityTest, EventsThatAJumpLeftBehindRunAtTheNewTime) {
    Schedule();
    // This jump passes both expiries without running them, and going back to 2000 does not run
    // them either. A single step to 4000 then removes both effects, with no stop at 3000 on the
    // way.
    Game.Game().ResetTicks(4000);
    Game.Game().ResetTicks(2000);
    EXPECT_EQ(EffectCount(), 2U);

    Game.Game().SetTicks(4000);
    EXPECT_EQ(Game.Now(), 4000);
    EXPECT_EQ(EffectCount(), 0U);
}

TEST_F(GameEntityTest, AFailedCommandKeepsItsChangesAndAnnouncesThemWithTheNextStep) {
    auto& wallet = Game.User().Wallet();
    NotificationRecorder recorder(Game.Get<INotificationCenter>(), wallet);
    const auto overspend = [&] {
        wallet.Change("soft", 5);
        // Taking 9 from 5 fails, yet the 5 added before it stays in the wallet. Its notification
        // is held back until the next action, even an empty one.
        wallet.Change("soft", -9);
    };
    EXPECT_ERROR(Game.Act(overspend), Error, "not enough money");
    EXPECT_EQ(wallet.Amount("soft"), 5);
    EXPECT_THAT(recorder.Received, IsEmpty());

    Game.Act([] {});
    EXPECT_EQ(recorder.Received.size(), 2U);
}

TEST_F(GameEntityTest, ReportsAStallFromThe52ndStepWithoutProgress) {
    Schedule();
    // The short effect is worked off first, so that only the event at 3000 is left. The recorder
    // starts after this and sees none of the earlier lines.
    Game.AdvanceTo(1000);
    LogRecorder log;
    const auto stallLines = [&] {
        std::erase_if(log.Lines, [](const auto& line) { return !line.ends_with("UserEntity"); });
        return log.Lines;
    };

    // These 51 steps must stay silent. One more goes past the limit, and after time has moved to
    // 3000 a further step must still leave just one line.
    for (int i = 0; i < 51; ++i) Game.Game().FinalizeNextTick();
    EXPECT_THAT(stallLines(), IsEmpty());
    Game.Game().FinalizeNextTick();
    Game.AdvanceTo(3000);
    Game.Game().FinalizeNextTick();
    EXPECT_THAT(stallLines(), ElementsAre("[EntityClock] loss 51 tick 3000 of UserEntity"));
}

} // namespace
} // namespace wardwell
