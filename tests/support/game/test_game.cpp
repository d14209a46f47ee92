/*
 * Runs the app's own startup code on a test platform and steps its frame loop by hand. `Launch`
 * builds the main object on the current platform and then the loop on its engine; every way of
 * playing on ends in `Frames`, so time passes here only frame by frame. `Close` takes all three
 * down and puts a new platform over the same options in their place.
 */
#include "support/game/test_game.h"

#include "app/lifecycle/saved_game_store.h"
#include "base/error.h"
#include "base/json.h"
#include "commands/actions/command_handler.h"
#include "model/game/user_entity.h"
#include "platform/application.h"
#include "platform/frame_loop.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "startup/main.h"

namespace wardwell {
namespace {

// Rounds up, so time worth 2.1 frames is played as 3 and never falls short.
int FramesIn(std::chrono::duration<double> time) {
    return static_cast<int>(std::ceil(time / FrameLoop::FrameTime));
}

} // namespace

TestGame::TestGame(TestPlatformOptions options, Preparation prepare)
    : _options(std::move(options)), _prepare(std::move(prepare)) {
    if (_options.DataDir.empty()) _options.DataDir = _folder.Path();
    _platform = std::make_unique<TestPlatform>(_options);
}

TestGame::~TestGame() = default;

TestGame& TestGame::Launch() {
    _main.reset();
    StartGame(*_platform, _main, [this] {
        if (_prepare) _prepare(*this);
    });
    _loop = std::make_unique<FrameLoop>(*_platform, _main->GetEngine());
    Frames();
    return *this;
}

void TestGame::Close(std::chrono::seconds timeAway) {
    if (_loop) _platform->App().Close();
    // Read before the old platform goes, so that the new one can continue from this time plus the
    // time away.
    const auto now = _platform->Time().UtcNow();
    // The loop goes first because it was built on both the engine and the platform.
    _loop.reset();
    _main.reset();
    _platform.reset();
    _platform = std::make_unique<TestPlatform>(_options);
    _platform->Simulation()->SetUtcNow(now + timeAway);
}

void TestGame::Relaunch(std::chrono::seconds timeAway) {
    Close(timeAway);
    Launch();
}

Engine& TestGame::GetEngine() const {
    return Required(_main, "launched game").GetEngine();
}

Container& TestGame::Services() const {
    return Required(_main, "launched game").Services();
}

Json TestGame::StoredGame() const {
    return ParseJson(_platform->Settings().Get(SavedGameStore::GameKey).value());
}

void TestGame::SkipDialogs() {
    // Two frames pass before each look, so a dialog that follows the last one can open.
    for (Frames(2); !Get<UserEntity>().DialogId().empty(); Frames(2)) Get<ICommandHandler>().FinishCurrentDialog();
}

void TestGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Required(_loop, "launched game").Step();
}

void TestGame::Play(std::chrono::duration<double> time) {
    Frames(FramesIn(time));
}

bool TestGame::PlayUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit) {
    // The condition is also checked before the first frame and after the last: a limit of 3 frames
    // gives up to 4 checks.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

} // namespace wardwell
