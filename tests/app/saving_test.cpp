/*
 * Tests how the game is stored and loaded again, and what happens when the stored text, a table or
 * the disk is bad. A launch reads the text under "Game" and the time under "SaveAt", goes on from
 * there and books the time between; saves come from IGameSaver, the passing minute, a pause and a
 * close. A text that can't be used is put under a "GameUnreadable" key before a new game takes its
 * place. Game time is compared in ticks, one per millisecond until a multiplier is set.
 */
#include "app/clock/clock_service.h"
#include "app/lifecycle/app_paused.h"
#include "base/json.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/game/game_entity.h"
#include "model/player/parameter_container.h"
#include "model/services/game_saver.h"
#include "platform/application.h"
#include "platform/desktop/sqlite_settings_store.h"
#include "platform/files.h"
#include "startup/game_entity_factory.h"
#include "startup/game_play_context.h"
#include "support/base/paths.h"
#include "support/base/throws.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct Saving : testing::Test {
    TestGame Game;

    ISettingsStore& Store() { return Game.Outside().Settings(); }
    std::int64_t Now() { return Game.Get<GameEntity>().NowTicks(); }
    // Leaves a stored game with about two seconds on its clock; timeAway then passes with the game
    // closed, for the next launch to book.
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
    // One hour away is 3,600,000 ticks on top of the saved ones; the tolerance is a little over a
    // second.
    EXPECT_NEAR(Now(), saved + 3'600'000, 1100);
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

TEST_F(Saving, SavesAMinuteAfterTheLastSaveAndOnTheWayToTheBackground) {
    Game.Launch().SkipDialogs();
    const auto saves = [&] { return Game.Outside().ReportedEvents("save_progress").size(); };
    Game.Play(1s);
    // This save starts the minute afresh, so 59 seconds bring no further save and the 60th brings
    // one.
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
    // Exact equality shows that the pause saved at once, with the minute not yet over.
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
    // A blocked save is still reported, with its flag, though the stored game keeps its old ticks.
    EXPECT_EQ(Game.Outside().ReportedEvents("save_progress").back().at("blocked"), true);
}

TEST_F(Saving, KeepsEveryTextThatDoesNotParseAndStartsAnew) {
    // The first text is cut off, the second is valid JSON but not an object. Both are kept,
    // because the second goes to the next key and doesn't overwrite the first.
    for (const auto* text : {"{\"User\":", "[1]"}) {
        Store().Set("Game", text);
        PlayAndClose();
    }
    EXPECT_EQ(Store().Get("GameUnreadable"), "{\"User\":");
    EXPECT_EQ(Store().Get("GameUnreadable2"), "[1]");
    EXPECT_TRUE(Game.StoredGame().contains("User"));
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("Exception while loading the game: ")));
}

TEST_F(Saving, AGameOfTheOldLayoutIsKeptBeforeTheNewGameReplacesIt) {
    PlayAndClose();
    auto document = Game.StoredGame();
    document.erase("SaveVersion");
    const auto old = WriteJson(document);
    Store().Set("Game", old);
    PlayAndClose();
    EXPECT_EQ(Store().Get("GameUnreadable"), old);
    EXPECT_EQ(Game.StoredGame().at("SaveVersion"), 3);
}

/// No tables can load such a save, and stopping every start would leave the player no way out.
TEST_F(Saving, ASaveThatCannotBeSetUpIsKeptAsItWasAndANewGameBegins) {
    PlayAndClose();
    const auto saved = Game.StoredGame();
    const auto& rooms = saved.at("User").at("RoomContainer").at("Rooms");
    const auto cabinet = *std::ranges::find_if(rooms, [](const Json& room) { return room.contains("CabinetConfig"); });
    // "User" of the wrong type, "User" without content, the same cabinet twice ("/-" appends to
    // the array) and a location id that can't be loaded. Each parses as JSON and fails only when
    // the game is set up from it.
    for (const auto& [pointer, value] : {std::pair{"/User", Json("seven")},
                                         {"/User", Json::object()},
                                         {"/User/RoomContainer/Rooms/-", cabinet},
                                         {"/User/Location/LocationId", Json("seaside")}}) {
        auto document = saved;
        document[Json::json_pointer(pointer)] = value;
        const auto text = WriteJson(document);
        Store().Set("Game", text);
        Store().Flush();
        Game.Logged.Errors.clear();
        Game.Launch();
        EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("a new game has begun")));
        // The saved game had played for two seconds, so fewer than 1,000 ticks mean a new one.
        EXPECT_LT(Now(), 1000);
        Game.Close();
        const auto keys = {"GameUnreadable", "GameUnreadable2", "GameUnreadable3", "GameUnreadable4"};
        EXPECT_TRUE(std::ranges::any_of(keys, [&](const char* key) { return Store().Get(key) == text; }));
        EXPECT_NE(Game.StoredGame(), document);
    }
}

TEST_F(Saving, ASaveTimeThatMakesNoSenseCountsAsAbsent) {
    // Not a number, beyond 64 bits, negative, and the largest 64-bit value. The save itself still
    // loads; only the hour away is not booked.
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

/// A game on a copy of the shipped content, whose tables can be broken.
struct SavingOverBrokenTables : testing::Test {
    // Declared before Game, whose initializer fills this folder; that way it also outlives Game.
    TempFolder Content;
    TestGame Game{{.ContentDir = CopiedContent()}};

    std::filesystem::path CopiedContent() const {
        std::filesystem::copy(SourcePath("content"), Content.Path(), std::filesystem::copy_options::recursive);
        return Content.Path();
    }
};

TEST_F(SavingOverBrokenTables, AStartThatFailsOnATableBlamesTheTableAndKeepsTheSave) {
    Game.Launch().SkipDialogs();
    Game.Close();
    const auto saved = Game.StoredGame();
    WriteFile(Content.Path() / "Data/Configs/common/building.json", R"({"village": )");
    EXPECT_THAT([&] { Game.Launch(); }, testing::ThrowsMessage<UnloadableSaveError>(
                                            testing::AllOf(HasSubstr("A table of the game could not be read: building"),
                                                           Not(HasSubstr("could not be loaded")))));
    // Closing after the failed start must not write either, or the good save would be lost to a
    // broken table.
    Game.Outside().App().Close();
    Game.Close();
    EXPECT_EQ(Game.StoredGame(), saved);
}

/// The real store, whose flushes fail while there is a failure.
struct FaultyStore final : ISettingsStore {
    ISettingsStore* Real = nullptr;
    std::exception_ptr Failure;

    std::optional<std::string> Get(std::string_view key) const override { return Real->Get(key); }
    void Set(std::string_view key, std::string value) override { Real->Set(key, std::move(value)); }
    // Set reaches the real store even during a failure, but only a flush brings the values to
    // disk.
    void Flush() override { Failure ? std::rethrow_exception(Failure) : Real->Flush(); }
    std::string Location() const override { return Real->Location(); }
};

struct SavingToAFaultyStore : testing::Test {
    // Declared before Game, whose start callback binds this object by reference, so that it also
    // outlives the game.
    FaultyStore Store;
    TestGame Game{{}, [this](TestGame& starting) {
                      Store.Real = &starting.Outside().Settings();
                      starting.Services().BindInstance<ISettingsStore>(Store);
                  }};

    auto OnDisk() const {
        // A second store on the same file sees only what was flushed. Both keys must exist, since
        // value() throws on an empty optional.
        const SqliteSettingsStore disk(Store.Location());
        return std::pair(disk.Get("Game").value(), disk.Get("SaveAt").value());
    }
};

TEST_F(SavingToAFaultyStore, AFailedSaveIsReportedAndLeavesTheOldGameWithItsOwnTime) {
    Game.Launch().SkipDialogs();
    auto& saver = Game.Get<IGameSaver>();
    saver.Save();
    const auto before = OnDisk();
    Game.Play(2s);

    // The saver logs this kind of error and returns, while the IoError below reaches the caller;
    // both are reported as events.
    Store.Failure = std::make_exception_ptr(OverflowError("of a kind that is swallowed"));
    saver.Save();
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("of a kind that is swallowed")));
    Store.Failure = std::make_exception_ptr(IoError("The disk is full"));
    EXPECT_THROW(saver.Save(), Error);
    EXPECT_EQ(Game.Outside().ReportedEvents("on_save_exception").size(), 2u);
    // Game and time are compared together: an old game with a newer time would book too little
    // time away.
    EXPECT_EQ(OnDisk(), before);

    Store.Failure = nullptr;
    saver.Save();
    EXPECT_NE(OnDisk().first, before.first);
    EXPECT_NE(OnDisk().second, before.second);
}

TEST_F(SavingToAFaultyStore, AStartThatCannotSaveSaysWhy) {
    Store.Failure = std::make_exception_ptr(IoError("The disk is full"));
    EXPECT_ERROR(Game.Launch(), Error, "The disk is full");
}

TEST_F(Saving, ADisposedGameStandsStillAndSavesNoMore) {
    Game.Launch().SkipDialogs();
    Game.Play(20s);
    // Read before Dispose, so that a write by either Dispose or Close would show.
    const auto stored = Game.StoredGame();
    const auto stoppedAt = Now();
    GamePlayContext(Game.Services()).Dispose();
    Game.Play(2s);
    EXPECT_EQ(Now(), stoppedAt);
    Game.Close();
    EXPECT_EQ(Game.StoredGame(), stored);
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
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
    // A reason counts once however often it pauses: the single Resume below releases both calls.
    // The clock still stands after it, as the lost focus and the pause of the app hold it too.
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
    // The refused value leaves 3 in force, so one second gives 3,000 ticks.
    EXPECT_ERROR(clock.SetMultiplier(0), ArgumentError, "Multiplier can not be less than 1!");
    Game.Play(1s);
    EXPECT_NEAR(Now(), start + 3000, 150);
}

} // namespace
} // namespace wardwell
