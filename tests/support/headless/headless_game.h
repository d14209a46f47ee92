#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/container.h"
#include "base/random.h"
#include "model/clock/date_time_utils.h"
#include "model/game/game_entity.h"
#include "model/game/user_entity.h"
#include "model/services/game_saver.h"
#include "model/services/platform_identity.h"
#include "support/base/test_configs.h"
#include "support/headless/recording_analytics.h"

namespace wardwell {

/// A whole game without a screen, over tables in memory. Tables can be merged into `Configs.Storage` until it starts.
class HeadlessGame {
public:
    /// The world outside the game, for a test to set and to inspect.
    struct Surroundings final : IUtcClock, IPlatformIdentity, IGameSaver {
        UtcTime Now = DateTimeUtils::ToDateTime(1'700'000'000);
        PlatformKind RunsOn = PlatformKind::Android;
        /// How often the game asked to be saved.
        int Saves = 0;

        UtcTime UtcNow() const override { return Now; }
        PlatformKind Platform() const override { return RunsOn; }
        void Save() override { ++Saves; }
    };

    /// `tables` is one JSON object from file name to content. `wiring` adds or replaces bindings at every start;
    /// without it there are no way points.
    explicit HeadlessGame(std::string_view tables = "{}", std::function<void(Container&)> wiring = {});
    virtual ~HeadlessGame();

    TestConfigs Configs;
    RecordingAnalytics Analytics;
    SeededRandom Random{1};
    Surroundings Outside;

    // Each of these builds all services afresh, which ends every reference into the game before.
    /// Starts as a new player: runs the born bonus and the game-start bonus.
    void Start();
    void Load(std::string_view save);
    void Reload() { Load(Save()); }

    /// The text of the save document.
    std::string Save() const;

    template <class T>
    T& Get() const {
        return Required(_container, "A started game").template Resolve<T>();
    }
    GameEntity& Game() const { return Required(_game, "A started game"); }
    UserEntity& User() const { return Game().User(); }
    std::int64_t Now() const { return Game().NowTicks(); }

    /// Works off every event up to and including that time; fails when the clock stalls on the way.
    void AdvanceTo(std::int64_t ticks);
    void Advance(std::int64_t duration) { AdvanceTo(Now() + duration); }

    /// Changes the model the way a player action does: the next event time and the listeners follow.
    void Act(const std::function<void()>& action);
    /// Runs a row of the bonus table as an action.
    void RunBonus(std::string_view bonusId);

private:
    void Wire();
    void Create(const IGameEntityDecoder& decoder);

    std::function<void(Container&)> _wiring;
    std::unique_ptr<GameEntity> _game;
    std::unique_ptr<Container> _container;
};

} // namespace wardwell
