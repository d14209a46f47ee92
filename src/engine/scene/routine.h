#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace wardwell {

/// Awaited to go on in the next frame, after the updates.
struct NextFrame {};
/// Awaited to go on when this much scaled time has passed, and in the next frame at the earliest.
struct Seconds {
    float Count = 0;
};
/// Awaited to go on at the end of the current frame; from there, at the end of the next.
struct EndOfFrame {};

/// A function that runs over several frames: `Routine Blink() { co_await Seconds{1}; Hide(); }`.
/// It does nothing until a component starts it. Take its parameters by value, and never make one of a lambda that
/// captures: neither a reference nor a capture lasts as long as the routine.
class [[nodiscard]] Routine {
public:
    /// What a suspended routine waits for.
    struct Wait {
        float Seconds = 0;
        bool AtEndOfFrame = false;
    };

    struct promise_type {
        Wait Waiting;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Suspend({}); }
        std::suspend_always await_transform(Seconds seconds) { return Suspend({.Seconds = seconds.Count}); }
        std::suspend_always await_transform(EndOfFrame) { return Suspend({.AtEndOfFrame = true}); }
        std::suspend_always Suspend(Wait wait) {
            Waiting = wait;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Runs to the next wait and answers it, or null at the end. An error that leaves the routine is thrown on.
    const Wait* Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct RunningRoutine;

/// Lets whoever started a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself still runs to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace wardwell
