#pragma once

#include <chrono>

namespace wardwell {

/// The rate that the game runs at.
constexpr int FramesPerSecond = 60;

/// How the frame loop holds itself to its rate.
struct FramePacing {
    /// How many refreshes of the display each swap waits for; 0 for none.
    int SwapInterval = 0;
    /// Whether the loop sleeps to a deadline of its own. A timer and a waiting swap would fight, and frames judder.
    bool Timed = true;

    bool operator==(const FramePacing&) const = default;
};

/// Where swaps wait for the display, the swap paces the frames at the rate closest to `FramesPerSecond` that does not
/// go over it; elsewhere, a timer does. `refreshRate` is in hertz, 0 when unknown.
FramePacing PaceFrames(int refreshRate, bool swapsBlock);

/// Tells from how fast frames come whether swaps really wait: some drivers accept an interval and then ignore it.
class SwapWatch {
public:
    SwapWatch(FramePacing pacing, int refreshRate);

    /// Takes the time from the start of the last frame to the start of this one. False once frames have come faster
    /// than waiting swaps would let them.
    bool Observe(std::chrono::nanoseconds frame);

private:
    std::chrono::nanoseconds _shortest{0};
    std::chrono::nanoseconds _sum{0};
    int _frames = 0;
    bool _blocks = true;
};

} // namespace wardwell
