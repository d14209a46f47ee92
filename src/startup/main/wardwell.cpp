/*
 * Turns the command line into launch options, builds the platform and the game on top of it, and
 * hands both to the frame loop, whose result becomes the exit status. An error during the start is
 * dealt with in Play, and one thrown later ends in main, where it is logged and becomes
 * ExitFailure.
 */
#include <iostream>

#include "base/error.h"
#include "base/log.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/termination_signals.h"
#include "platform/frame_loop.h"
#include "platform/launch_options.h"
#include "platform/platform.h"
#include "startup/main.h"

namespace wardwell {
namespace {

int Play(const LaunchOptions& options) {
    Platform platform(options);
    // Declared after the platform so that it is destroyed first, since the game needs a platform
    // that outlives it.
    std::unique_ptr<Main> game;
    const bool someoneIsWatching = !options.Headless && !options.Frames;
    try {
        if (const auto notice = StartGame(platform, game); notice && someoneIsWatching) ShowErrorBox(*notice);
    } catch (const std::exception& error) {
        // The app is not closed as usual, which would save a game that did not load.
        Log::Error(error.what());
        if (someoneIsWatching) ShowErrorBox(error.what());
        return ExitFailure;
    }
    return FrameLoop(platform, game->GetEngine()).Run();
}

} // namespace
} // namespace wardwell

int main(int argc, char** argv) {
    using namespace wardwell;
    const auto parsed = ParseLaunchOptions(argc, argv, std::cout, std::cerr);
    // An int in the result means there is nothing to play, and the process ends with that status.
    if (const int* exitStatus = std::get_if<int>(&parsed)) return *exitStatus;
    const auto& options = std::get<LaunchOptions>(parsed);

    CatchTerminationSignals();
    Log::SetVerbose(options.Dev);
    try {
        return Play(options);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return ExitFailure;
    }
}
