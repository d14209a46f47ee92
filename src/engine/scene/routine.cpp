/*
 * Resumes a routine's coroutine and lets a handle watch it or flag it as stopped, without owning
 * it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace wardwell {

const Routine::Wait* Routine::Step() {
    _frame.resume();
    // The promise only stores an escaped error, so it is thrown on here.
    if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
    return _frame.done() ? nullptr : &_frame.promise().Waiting;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->Stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stopped = true;
}

} // namespace wardwell
