/*
 * Writes each wait as a coroutine that suspends until its time has come and then calls back, and
 * runs it as a routine of this component.
 */
#include "app/util/timers.h"

namespace wardwell {

namespace {

// The callback is taken by value, so the coroutine keeps its own copy across suspensions.
Routine CallAfterFrames(int frames, std::function<void()> callback) {
    for (; frames > 0; --frames) co_await EndOfFrame{};
    if (callback) callback();
}

Routine CallAfterSeconds(float seconds, std::function<void()> callback) {
    co_await Seconds{seconds};
    if (callback) callback();
}

} // namespace

RoutineHandle Timers::WaitForFrames(int frames, std::function<void()> callback) {
    return StartRoutine(CallAfterFrames(frames, std::move(callback)));
}

RoutineHandle Timers::WaitForSeconds(float seconds, std::function<void()> callback) {
    return StartRoutine(CallAfterSeconds(seconds, std::move(callback)));
}

} // namespace wardwell
