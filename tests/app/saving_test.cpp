#include "app/clock/clock_service.h"
#include "app/lifecycle/app_paused.h"
#include "app/startup/game_entity_factory.h"
#include "base/json.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/game/game_entity.h"
#include "model/player/parameter_container.h"
#include "model/services/game_saver.h"
#include "platform/application.h"
#include "platform/settings_store.h"
#include "support/base/throws.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

struct Saving : testing::Test {
    TestGame Game;

    ISettingsStore& Store() { return Game.Outside().Settings(); }
    std::int64_t Now() { return Game.Get<GameEntity>().NowTicks(); }
    void PlayAndClose(std::chrono::seconds timeAway = {}) {
        Game.Launch().SkipDialogs();
        Game.Play(2s);
        Game.Close(timeAway);
    }
};

TEST_F(Saving, ASecondStartContinuesAndBooksTheTimeAway) {
    PlayAndClose(1h);
    const std::int64_t saved = Game.StoredGame().at("Ticks");
    EXPECT_GE(saved, 2000);
    Game.Launch();
    EXPECT_NEAR(Now(), saved + 3'600'000, 1100);
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

TEST_F(Saving, SavesAMinuteAfterTheLastSaveAndOnTheWayToTheBackground) {
    Game.Launch().SkipDialogs();
    const auto saves = [&] { return Game.Outside().ReportedEvents("save_progress").size(); };
    Game.Play(1s);
    Game.Get<IGameSaver>().Save();
    const auto before = saves();
    Game.Outside().Advance(59s);
    Game.Frames();
    EXPECT_EQ(saves(), before);
    Game.Outside().Advance(1s);
    Game.Frames();
    EXPECT_EQ(saves(), before + 1);

    Game.Frames();
    Game.Outside().App().SetPaused(true);
    EXPECT_EQ(Game.StoredGame().at("Ticks"), Now());
}

TEST_F(Saving, WritesNothingWhileSavingIsBlocked) {
    Game.Launch().SkipDialogs();
    Game.Get<IGameSaver>().Save();
    const auto stored = Game.StoredGame();
    Game.Get<ParameterContainer>().SetParameterValue(
        Game.Get<IConfigManager>().Constant().BlockSaveStateParameterIdRef(), 1);
    Game.Play(1s);
    Game.Get<IGameSaver>().Save();
    EXPECT_EQ(Game.StoredGame(), stored);
    EXPECT_EQ(Game.Outside().ReportedEvents("save_progress").back().at("blocked"), true);
}

TEST_F(Saving, KeepsEveryTextThatDoesNotParseAndStartsAnew) {
    for (const auto* text : {"{\"User\":", "[1]"}) {
        Store().Set("Game", text);
        PlayAndClose();
    }
    EXPECT_EQ(Store().Get("GameUnreadable"), "{\"User\":");
    EXPECT_EQ(Store().Get("GameUnreadable2"), "[1]");
    EXPECT_TRUE(Game.StoredGame().contains("User"));
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("Exception while loading the game: ")));
}

TEST_F(Saving, ASaveThatDoesNotDecodeStopsTheStartAndStaysUntouched) {
    PlayAndClose();
    auto document = Game.StoredGame();
    for (const auto& broken : {Json("seven"), Json::object()}) {
        document["User"] = broken;
        Store().Set("Game", WriteJson(document));
        Store().Flush();
        EXPECT_ERROR(Game.Launch(), UnloadableSaveError, "settings.db");
        Game.Outside().App().Close();
        Game.Close();
        EXPECT_EQ(Game.StoredGame(), document);
    }
}

TEST_F(Saving, ASaveTimeThatMakesNoSenseCountsAsAbsent) {
    for (const auto* saveAt : {"soon", "99999999999999999999", "-5", "9223372036854775807"}) {
        PlayAndClose(1h);
        const std::int64_t saved = Game.StoredGame().at("Ticks");
        Store().Set("SaveAt", saveAt);
        Game.Launch();
        EXPECT_LT(Now(), saved + 1000) << saveAt;
        Game.Close();
    }
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("'soon'")));
}

TEST_F(Saving, TheClockStandsWhileAnyReasonHoldsAndFollowsTheMultiplier) {
    Game.Launch().SkipDialogs();
    auto& clock = Game.Get<ClockService>();
    int returns = 0;
    const auto returned = Game.Get<AppPaused>().OnPausedExit.Subscribe([&] { ++returns; });
    const PauseReason reason{"Test"};
    Game.Play(1s);
    const auto start = Now();

    clock.Pause(reason);
    clock.Pause(reason);
    Game.Outside().App().SetFocused(false);
    Game.Outside().App().SetPaused(true);
    clock.Resume(reason);
    Game.Play(5s);
    EXPECT_EQ(Now(), start);

    Game.Outside().App().SetPaused(false);
    Game.Outside().App().SetFocused(true);
    EXPECT_EQ(returns, 1);
    clock.SetMultiplier(3);
    EXPECT_ERROR(clock.SetMultiplier(0), ArgumentError, "Multiplier can not be less than 1!");
    Game.Play(1s);
    EXPECT_NEAR(Now(), start + 3000, 150);
}

} // namespace
} // namespace wardwell
