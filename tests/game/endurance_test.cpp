/*
 * Plays the whole game for a long time to find errors that short tests miss. A random player taps,
 * drags, leaves and restarts the game while the logged errors and the wallet are checked after
 * each action, and one seed drives both game and player so that a failure can be traced to it. A
 * last test runs a crowded city over three equal stretches and compares object count and memory
 * between the later two.
 */
#include <gmock/gmock.h>

#include "app/services/localization/language_manager.h"
#include "base/random.h"
#include "engine/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/world/box_collider.h"
#include "model/game/game_entity.h"
#include "model/wallet/wallet.h"
#include "platform/application.h"
#include "platform/device.h"
#include "support/game/crowded_city.h"
#include "support/game/player_habits.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

#ifdef WARDWELL_SANITIZE
// Sanitized code runs much slower, so such a build does less of the same work.
constexpr int MonkeyActions = 300;
constexpr int StretchSeconds = 2 * 60;
#else
constexpr int MonkeyActions = 1000;
constexpr int StretchSeconds = 8 * 60;
#endif

// Walks the tree under each top object of the scene. The monkey uses it to find targets, the last
// test to count objects.
template <class Visit>
void ForEachObject(TestGame& game, const Visit& visit) {
    for (const auto& top : game.Get<Scene>().TopObjects()) top->ForEachInTree(visit);
}

/// Does at random whatever fingers and a phone can do.
class Monkey {
public:
    // The game is only referred to and must outlive the monkey.
    Monkey(TestGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void Act() {
        auto screen = _game.Screen();
        // The upper bound is left out, so the roll is 0 to 99 and each step between limits is a
        // percentage: 62 in 100 tap something tappable, 8 tap anywhere, 5 hold, and the 3 that
        // remain wait.
        const int roll = _random.Integer(0, 100);
        if (roll < 62)
            screen.Tap(SomethingTappable());
        else if (roll < 70)
            screen.Tap(Anywhere());
        else if (roll < 75)
            screen.Hold(SomethingTappable(), _random.Float(.2f, 1.5f));
        else if (roll < 83)
            screen.Drag(Anywhere(), Anywhere() - Anywhere());
        else if (roll < 86)
            screen.Pinch(Anywhere(), _random.Float(20, 300), _random.Float(20, 300));
        else if (roll < 93)
            screen.PressBack();
        else if (roll < 95)
            ChangeLanguage();
        else if (roll < 97)
            VisitTheBackground();
        else
            screen.Wait(6);
        // Often the next touch comes while a window is still easing in.
        screen.Frames(_random.Integer(0, 20));
        // An action may have asked the app to quit. Playing on needs a new start, 0 to 199 minutes
        // later.
        if (_game.Outside().App().IsQuitRequested()) _game.Relaunch(std::chrono::minutes(_random.Integer(0, 200)));
    }

private:
    Vec2 Anywhere() { return {_random.Float(0, 540), _random.Float(0, 960)}; }

    // Gathers active objects with a button or box collider and tries them at random until a touch
    // would reach one. Something may cover them all, so it gives up after 200 tries and returns
    // any point. With no candidates the loop is not entered, which also avoids drawing from an
    // empty range.
    Vec2 SomethingTappable() {
        const auto screen = _game.Screen();
        std::vector<SceneObject*> candidates;
        ForEachObject(_game, [&](SceneObject& object) {
            if (object.ActiveInScene() && (object.Get<Button>() || object.Get<BoxCollider>()))
                candidates.push_back(&object);
        });
        for (int attempt = 0; attempt < 200 && !candidates.empty(); ++attempt)
            if (auto* object = candidates[_random.Integer(0, std::ssize(candidates))]; screen.Reaches(*object))
                return screen.PointOf(*object);
        return Anywhere();
    }

    // May pick the language already in use, which then is set once more.
    void ChangeLanguage() {
        auto& languages = _game.Get<ILanguageManager>();
        const auto& offered = languages.SupportedLanguages();
        languages.SetLanguageConfig(*offered[_random.Integer(0, std::ssize(offered))]);
    }

    // Time moves on by 1 to 599 seconds while the app is paused, so the game has to catch up when
    // it resumes.
    void VisitTheBackground() {
        _game.Outside().App().SetPaused(true);
        _game.Outside().Advance(std::chrono::seconds(_random.Integer(1, 600)));
        _game.Outside().App().SetPaused(false);
    }

    TestGame& _game;
    SeededRandom _random;
};

/// Each run of the test program has one seed; --gtest_shuffle with --gtest_repeat goes through others.
std::uint64_t MonkeySeed() {
    return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
}

// A failed ASSERT leaves only this function, which must return void for it. The tests therefore do
// nothing after calling it.
void LetMonkeyPlay(TestGame& game) {
    Monkey monkey(game, MonkeySeed());
    for (int action = 0; action < MonkeyActions; ++action) {
        monkey.Act();
        ASSERT_THAT(game.Logged.Errors, testing::IsEmpty()) << "action " << action << " of seed " << MonkeySeed();
        ASSERT_GE(game.Get<Wallet>().Amount("coins"), 0);
        ASSERT_GE(game.Get<Wallet>().Amount("gold"), 0);
        // True for actions 99, 199 and so on: from wherever the monkey has got to, there must be a
        // way back to the HUD.
        if (action % 100 == 99) {
            ASSERT_TRUE(ReturnToHud(game)) << "action " << action << " of seed " << MonkeySeed();
        }
    }
    // Whatever state the monkey left behind must also load again after an hour away.
    game.Relaunch(1h);
    EXPECT_TRUE(ReturnToHud(game));
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

TEST(Endurance, ANewGameSurvivesAMonkey) {
    TestGame game({.Seed = MonkeySeed()});
    LetMonkeyPlay(game.Launch());
}

TEST(Endurance, ARichVillageSurvivesAMonkey) {
    TestGame game({.Seed = MonkeySeed()});
    game.Launch();
    // With 10 to the power of 15 of each, prices hardly hold the monkey back, so it gets to more
    // of the game.
    for (const auto* money : {"coins", "gold"}) game.Get<Wallet>().Change(money, BigInteger::Pow(10, 15));
    LetMonkeyPlay(game);
}

TEST(Endurance, TheCitySurvivesAMonkey) {
    CrowdedCity city(false, MonkeySeed());
    city.Get<Wallet>().Change("coins", BigInteger::Pow(10, 15));
    LetMonkeyPlay(city);
}

TEST(Endurance, TheBusiestHospitalLevelsOffAndKeepsTimeAtThirtyFramesASecond) {
    constexpr int FramesPerSecond = 30;
    CrowdedCity city;
    struct Size {
        double Objects = 0;
        double Bytes = 0;
    };
    // Runs one stretch, in full 480 * 30 = 14400 frames, refilling the city once a second. Ticks
    // are milliseconds, so game time may fall behind by less than 2 seconds: more than 478000
    // ticks must pass.
    const auto sizeAfterAWhile = [&] {
        const auto start = city.Get<GameEntity>().NowTicks();
        for (int frame = 0; frame < StretchSeconds * FramesPerSecond; ++frame) {
            if (frame % FramesPerSecond == 0) city.Refill();
            city.Think(FramesPerSecond);
        }
        EXPECT_GT(city.Get<GameEntity>().NowTicks() - start, (StretchSeconds - 2) * 1000);
        Size size{.Bytes = static_cast<double>(city.Outside().Profiler().AllocatedMemory())};
        ForEachObject(city, [&](SceneObject&) { ++size.Objects; });
        return size;
    };
    // The first stretch only fills the city up, so its size is dropped.
    sizeAfterAWhile();
    // Variables in one declaration are initialized from left to right, so settled is measured
    // before later. Growth of a tenth is allowed: 1000 objects may become 1100.
    const auto settled = sizeAfterAWhile(), later = sizeAfterAWhile();
    EXPECT_LE(later.Objects, settled.Objects * 1.1);
    EXPECT_LE(later.Bytes, settled.Bytes * 1.1);
    EXPECT_THAT(city.Logged.Errors, testing::IsEmpty());
}

} // namespace
} // namespace wardwell
