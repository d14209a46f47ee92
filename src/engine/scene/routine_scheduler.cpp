/*
 * Keeps started routines in one list, runs each to its next wait and notes when it is due again.
 * Stopping only sets a flag, which Resume respects; Sweep takes stopped routines off the list and
 * must not run while one of them is executing.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/scene.h"

namespace wardwell {

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    _routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : _routines)
        if (routine->Owner == &owner) routine->Stopped = true;
}

void RoutineScheduler::ResumeDue() {
    const FrameTime& time = _scene.Time();
    // Resuming may start further routines, which lengthens the list. They have already run to
    // their first wait, so the count taken here leaves them out.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        RunningRoutine& routine = *_routines[index];
        if (!routine.AtEndOfFrame && time.Frame >= routine.DueFrame && time.Now >= routine.DueTime) Resume(routine);
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index)
        if (_routines[index]->AtEndOfFrame) Resume(*_routines[index]);
}

void RoutineScheduler::Sweep() {
    // Freed only when the list is whole again: the destructors of a routine's locals may start or stop others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : _routines)
        if (routine->Stopped) ended.push_back(std::move(routine));
    std::erase(_routines, nullptr);
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    if (routine.Stopped) return;
    const Routine::Wait* wait = nullptr;
    _scene.Guard([&] { wait = routine.Body.Step(); });
    // Null at the end of the routine, but also after an error, as Guard then leaves it unset.
    if (!wait) {
        routine.Stopped = true;
        return;
    }
    routine.AtEndOfFrame = wait->AtEndOfFrame;
    // Seconds{0.5} awaited in frame 10 at time 3.0 is due at 3.5, and not before frame 11.
    routine.DueFrame = _scene.Time().Frame + 1;
    routine.DueTime = _scene.Time().Now + wait->Seconds;
}

} // namespace wardwell
