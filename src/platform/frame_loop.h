#pragma once

#include <chrono>
#include <optional>

#include "platform/frame_pacing.h"

namespace wardwell {

class Platform;

/// What the frame loop runs.
class IFrameTarget {
public:
    virtual ~IFrameTarget() = default;

    virtual void Update(float deltaSeconds) = 0;
    /// Called only when the display has graphics, and not for every frame.
    virtual void Draw() = 0;
    /// How many errors have escaped callbacks so far.
    virtual int EscapedErrors() const = 0;
    /// Gets what a drawn frame of play leaves of its time, before it is shown, for work that can wait; it must be done
    /// by `until`.
    virtual void Idle(std::chrono::steady_clock::time_point /*until*/) {}
};

/// Runs frames at 60 a second until the app quits, and sleeps when it is early or in the background.
class FrameLoop {
public:
    /// Rounded up, so that 60 frames are never short of a second.
    static constexpr std::chrono::nanoseconds FrameTime{(1'000'000'000 + FramesPerSecond - 1) / FramesPerSecond};

    FrameLoop(Platform& platform, IFrameTarget& target) : _platform(platform), _target(target) {}

    /// Closes the app at the end, and returns the exit status.
    int Run();
    /// One frame of simulated time, not drawn.
    void Step();

private:
    void RunSimulated();
    void RunInRealTime();
    void Update(float deltaSeconds);
    /// With an `idleUntil`, the target may work until then, before the frame is shown.
    void Show(std::optional<std::chrono::steady_clock::time_point> idleUntil = {});
    /// Sets the display's swaps to what they can hold, and returns how the loop keeps its rate.
    FramePacing Pace(int refreshRate, bool swapsBlock);

    Platform& _platform;
    IFrameTarget& _target;
    std::chrono::nanoseconds _updateTime{0};
};

} // namespace wardwell
