#include "platform/frame_loop.h"

#include <algorithm>
#include <thread>

#include "base/error.h"
#include "base/log.h"
#include "platform/application.h"
#include "platform/deferred_calls.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"

namespace wardwell {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds BackgroundNap{50};
/// After a hitch, motion resumes where it was and does not leap.
constexpr float LongestFrameSeconds = 0.25f;

} // namespace

int FrameLoop::Run() {
    const auto& options = _platform.Options();
    auto& app = _platform.App();
    // Whatever goes wrong, the game still gets to save.
    const auto orFail = [&](const auto& work) {
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception());
            app.Quit(ExitFailure);
        }
    };

    orFail([&] { options.Frames ? RunSimulated() : RunInRealTime(); });
    if (!options.Screenshot.empty()) {
        orFail([&] {
            _target.Draw();
            _platform.Display().SaveScreenshot(options.Screenshot);
        });
    }
    orFail([&] { app.Close(); });
    orFail([&] { _platform.Settings().Flush(); });

    if (options.Frames && _target.EscapedErrors() + _platform.Deferred().EscapedErrors() > 0) app.Quit(ExitFailure);
    return app.ExitStatus();
}

void FrameLoop::Step() {
    Required(_platform.Simulation(), "simulated time").Advance(FrameTime);
    _platform.Pump();
    if (!_platform.App().IsPaused()) Update(1.0f / 60);
}

void FrameLoop::RunSimulated() {
    _platform.Display().SetSwapInterval(0);
    for (std::int64_t frame = 0; frame < *_platform.Options().Frames && !_platform.App().IsQuitRequested(); ++frame) {
        Step();
        Show();
    }
}

void FrameLoop::RunInRealTime() {
    int refreshRate = _platform.Display().RefreshRate();
    FramePacing pacing = Pace(refreshRate, true);
    SwapWatch watch(pacing, refreshRate);
    auto previousStart = SteadyClock::now() - FrameTime;
    auto deadline = SteadyClock::now();
    for (_platform.Pump(); !_platform.App().IsQuitRequested(); _platform.Pump()) {
        const auto start = SteadyClock::now();
        const auto sincePrevious = start - std::exchange(previousStart, start);
        if (_platform.App().IsPaused()) {
            std::this_thread::sleep_for(BackgroundNap);
            continue;
        }
        // The window may have moved to a screen of another rate, which is tried afresh, or its swaps may not wait
        // after all, and then the timer takes over.
        const int rate = _platform.Display().RefreshRate();
        const bool moved = rate != refreshRate;
        if (moved || !watch.Observe(sincePrevious)) {
            refreshRate = rate;
            pacing = Pace(refreshRate, moved);
            watch = SwapWatch(pacing, refreshRate);
        }
        Update(std::min(std::chrono::duration<float>(sincePrevious).count(), LongestFrameSeconds));
        Show(start + FrameTime);
        if (!pacing.Timed) continue;
        // A late frame is not made up for.
        deadline = std::max(deadline + FrameTime, SteadyClock::now());
        std::this_thread::sleep_until(deadline);
    }
}

void FrameLoop::Update(float deltaSeconds) {
    const auto start = SteadyClock::now();
    _target.Update(deltaSeconds);
    _platform.RecordFrameTime(_updateTime = SteadyClock::now() - start);
}

void FrameLoop::Show(std::optional<SteadyClock::time_point> idleUntil) {
    if (_platform.Options().Headless || _platform.App().IsPaused()) return;
    const auto start = SteadyClock::now();
    _target.Draw();
    _platform.RecordFrameTime(_updateTime + (SteadyClock::now() - start));
    // Before the swap, which may wait for the display and so hold the rest of the frame's time.
    if (idleUntil) _target.Idle(*idleUntil);
    _platform.Display().Present();
}

FramePacing FrameLoop::Pace(int refreshRate, bool swapsBlock) {
    auto& display = _platform.Display();
    const FramePacing pacing = PaceFrames(refreshRate, swapsBlock);
    if (display.SetSwapInterval(pacing.SwapInterval) || pacing.Timed) return pacing;
    const FramePacing timed = PaceFrames(refreshRate, false);
    display.SetSwapInterval(timed.SwapInterval);
    return timed;
}

} // namespace wardwell
