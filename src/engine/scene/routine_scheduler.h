#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace wardwell {

class Component;
class Scene;

/// A started routine and when it is due.
struct RunningRoutine {
    Routine Body;
    const Component* Owner = nullptr;
    bool Stopped = false;
    bool AtEndOfFrame = false;
    std::int64_t DueFrame = 0;
    double DueTime = 0;
};

/// Resumes a scene's routines, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : _scene(scene) {}

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have ended. Kept apart because a routine may be stopped while it runs.
    void Sweep();

private:
    void Resume(RunningRoutine& routine);

    Scene& _scene;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace wardwell
