/*
 * Adds effects to the player of a small headless game and checks how long they last, what their
 * bonuses do and which misuse is refused. Add builds an effect from its config row and hands it to
 * the container, and Active lists what is still there after the clock has moved. The three timer
 * effects share the timer "clock", so SetTimer has to come before one of them is added.
 */
#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/player/timer_container.h"
#include "model/wallet/wallet.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() { Game.Start(); }

    EffectContainer& Effects() const { return Game.User().EffectContainer(); }

    EffectPtr Add(std::string_view effectId) {
        const auto effect = Game.Get<EffectEntity::IFactory>().Create(Game.Configs.Manager.EffectTable().At(effectId));
        // An error from AddEffect comes out through Act and Add, which the misuse test relies on.
        Game.Act([&] { Effects().AddEffect(effect); });
        return effect;
    }
    void SetTimer(std::int64_t duration) {
        Game.User().TimerContainer().SetTimer(Game.Configs.Manager.TimerTable().At("clock"), duration);
    }

    // Keeps the container's order, which ElementsAre checks along with the keys.
    std::vector<std::string> Active() const {
        std::vector<std::string> keys;
        for (const auto& effect : Effects().Effects()) keys.push_back(effect->Config().Key);
        return keys;
    }

    // The wage bonus sets the clock again and so keeps itself going, while gift ends with the
    // first run of the timer. The purge bonus removes its own effect and gift, then adds fit as a
    // visible trace that it got to its end.
    HeadlessGame Game{R"({
        "money": {"soft": {}},
        "skill": {"stamina": {}},
        "timer": {"clock": {}},
        "effect": {
            "fit": {"skills": [{"skillId": "stamina", "value": "30000"}]},
            "boost": {"behaviour": {"effectBehaviourExpire": {"duration": 60000, "additiveSkillId": "stamina"}}},
            "wage": {"behaviour": {"effectBehaviourTimer": {"timerId": "clock", "bonusId": "wage"}}},
            "gift": {"behaviour": {"effectBehaviourTimer": {"timerId": "clock", "bonusId": "coin", "suspendWhenTimerDone": true}}},
            "purge": {"behaviour": {"effectBehaviourTimer": {"timerId": "clock", "bonusId": "purge"}}}},
        "bonus": {
            "coin": {"command": {"addMoney": {"context": "user", "moneyId": "soft", "amount": "1"}}},
            "wage": {"command": {"all": {"context": "global", "items": [
                {"executeBonus": {"context": "global", "bonusId": "coin"}},
                {"setTimer": {"context": "user", "timerId": "clock", "duration": 1000}}]}}},
            "purge": {"command": {"all": {"context": "global", "items": [
                {"removeEffect": {"context": "user", "effectId": "purge"}},
                {"removeEffect": {"context": "user", "effectId": "gift"}},
                {"addEffect": {"context": "user", "effectId": "fit"}}]}}}}})"};
};

TEST_F(EffectsTest, AnEffectLastsItsDurationPlusItsSkillAndProlongingEvenAcrossALoad) {
    Game.AdvanceTo(1000);
    Add("fit");
    const auto boost = Add("boost");
    // Added at 1000, boost lasts 60000 plus the 30000 of stamina that fit already gives, which
    // makes 91000. Prolonging by 5000 moves the end to 96000, and at that very tick the effect is
    // gone.
    EXPECT_EQ(boost->ExpiredAt(), 91'000);
    Game.Act([&] { Effects().ProlongEffect(boost, 5000); });

    Game.Reload();
    Game.AdvanceTo(95'999);
    EXPECT_THAT(Active(), ElementsAre("fit", "boost"));
    Game.AdvanceTo(96'000);
    EXPECT_THAT(Active(), ElementsAre("fit"));
}

TEST_F(EffectsTest, ATimerEffectRunsItsBonusEachTimeOrEndsWithTheTimer) {
    SetTimer(1000);
    Add("wage");
    Add("gift");
    Game.AdvanceTo(3500);
    // The wage bonus pays at 1000, 2000 and 3000, and gift pays once at 1000, which makes 4. The
    // next wage would be due at 4000.
    EXPECT_EQ(Game.User().Wallet().Amount("soft"), 4);
    EXPECT_THAT(Active(), ElementsAre("wage"));
}

TEST_F(EffectsTest, ABonusMayRemoveItsOwnEffectAndOnesYetToRun) {
    SetTimer(1000);
    Add("gift");
    Add("purge");
    Game.AdvanceTo(2000);
    EXPECT_THAT(Active(), ElementsAre("fit"));
    // Although gift was added first, its coin is not paid, so purge has run before gift's turn
    // came.
    EXPECT_EQ(Game.User().Wallet().Amount("soft"), 0);
}

TEST_F(EffectsTest, MisuseIsAnErrorThatLeavesTheClockRunning) {
    const auto boost = Add("boost");
    EXPECT_ERROR(Add("wage"), Error, "Effect [wage] can't tick: timer [clock] does not exist!");
    // The refused wage is still last in the list, and prolonging it fails because its end depends
    // on the timer and not on a time of its own. It is taken out by key below, before the clock
    // moves.
    EXPECT_ERROR(Effects().ProlongEffect(Effects().Effects().back(), 1), Error, "controlled by timer [clock]");

    Effects().RemoveEffect("wage");
    // No stamina is active here, so boost ends after its bare 60000.
    Game.AdvanceTo(60'000);
    EXPECT_THAT(Active(), IsEmpty());
    // The test still holds the effect, but the container no longer does, and that is what counts.
    EXPECT_ERROR(Effects().ProlongEffect(boost, 1), Error, "Effect not found boost");
}

} // namespace
} // namespace wardwell
