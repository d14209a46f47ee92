#include "platform/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace wardwell {
namespace {

/// A display's rate is reported rounded, so one a hair over the frame rate still counts as that rate.
constexpr double RateTolerance = 1.02;
/// Enough frames that a few late or early ones do not decide.
constexpr int WatchedFrames = 60;

} // namespace

FramePacing PaceFrames(int refreshRate, bool swapsBlock) {
    if (!swapsBlock) return {.SwapInterval = 0, .Timed = true};
    // Without the display's rate no interval can be chosen, so the timer keeps the rate and the swap only waits.
    if (refreshRate <= 0) return {.SwapInterval = 1, .Timed = true};
    const double interval = std::ceil(refreshRate / (FramesPerSecond * RateTolerance));
    return {.SwapInterval = std::max(static_cast<int>(interval), 1), .Timed = false};
}

SwapWatch::SwapWatch(FramePacing pacing, int refreshRate) {
    if (pacing.Timed || refreshRate <= 0) return;
    const std::chrono::duration<double> refresh(1.0 / refreshRate);
    _shortest = std::chrono::duration_cast<std::chrono::nanoseconds>(refresh * pacing.SwapInterval);
}

bool SwapWatch::Observe(std::chrono::nanoseconds frame) {
    if (!_blocks || _shortest.count() == 0) return _blocks;
    _sum += frame;
    if (++_frames < WatchedFrames) return true;
    // Waiting swaps cannot come sooner than their interval; a quarter below it leaves room for a clock's jitter.
    _blocks = _sum * 4 >= _shortest * WatchedFrames * 3;
    _sum = {};
    _frames = 0;
    return _blocks;
}

} // namespace wardwell
