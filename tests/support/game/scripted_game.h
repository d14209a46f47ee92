#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "base/field_reader.h"
#include "base/json.h"
#include "config/members.h"
#include "model/game/game_entity.h"
#include "model/scripting/processor.h"
#include "support/game/test_game.h"

namespace wardwell {

/// A test of the whole game that sets its scene with the command language, and fails when an error is logged.
struct ScriptedGame : testing::Test {
    explicit ScriptedGame(TestPlatformOptions options = {}, TestGame::Preparation prepare = {})
        : Game(std::move(options), std::move(prepare)) {}

    void TearDown() override { EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty()); }

    /// A new player, from whom the tutorial is taken away.
    void Begin() {
        Game.Launch();
        Run("showDialog", "user", {{"dialogId", "all_done"}});
        Game.SkipDialogs();
    }

    /// Runs one command as a player's action would, so that the listeners hear of it.
    void Run(const std::string& name, const std::string& context, Json arguments = Json::object(),
             ExecutionConfig* config = nullptr) {
        struct Action final : IModelCommand<std::function<void()>> {
            void Execute(const std::function<void()>& run) override { run(); }
        } action;
        arguments["context"] = context;
        ReadContext reading;
        ReadValue(Json{{name, arguments}}, _scripts.emplace_back(), reading);
        Game.Get<GameEntity>().ProcessCommand(
            action, [&] { Game.Get<IProcessor>().ExecuteCommand(_scripts.back(), name, config); });
    }

    bool Shows(std::string_view path) const { return Game.Screen().Find(path) != nullptr; }

    /// Taps once whatever has just opened has come to rest.
    void Tap(const std::string& path) {
        Game.Screen().Wait(.3f);
        EXPECT_TRUE(Game.Screen().Reaches(path)) << path;
        Game.Screen().Tap(path);
    }

    TestGame Game;

private:
    /// The processor knows a script by its address, so none may be freed.
    std::deque<RawCommand> _scripts;
};

} // namespace wardwell
