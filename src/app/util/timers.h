#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace wardwell {

/// Waiting, for classes that have no scene object to run a routine on.
class ITimers {
public:
    virtual ~ITimers() = default;

    /// With no frames to wait, calls back at once.
    virtual RoutineHandle WaitForFrames(int frames, std::function<void()> callback) = 0;
    /// Scaled seconds; calls back in the next frame at the earliest.
    virtual RoutineHandle WaitForSeconds(float seconds, std::function<void()> callback) = 0;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& routine) = 0;
};

/// Runs the waits on an object that lives as long as the app.
class Timers final : public Component, public ITimers {
public:
    RoutineHandle WaitForFrames(int frames, std::function<void()> callback) override;
    RoutineHandle WaitForSeconds(float seconds, std::function<void()> callback) override;
    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(const RoutineHandle& routine) override { routine.Stop(); }
};

} // namespace wardwell
