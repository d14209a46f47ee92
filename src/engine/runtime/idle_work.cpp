#include "engine/runtime/idle_work.h"

#include "engine/scene/scene.h"

namespace wardwell {

void IdleWork::Add(Step step) {
    _steps.push_back(std::move(step));
}

void IdleWork::WaitForNextFrame() {
    _waitingIn = _scene.Time().Frame;
}

void IdleWork::Run(std::chrono::steady_clock::time_point until) {
    if (_waitingIn == _scene.Time().Frame) return;
    _waitingIn.reset();
    while (!_waitingIn && !_steps.empty() && std::chrono::steady_clock::now() < until) {
        bool more = false;
        // Steps that it adds go to the back, which leaves the front where it is.
        _scene.Guard([&] { more = _steps.front()(); });
        if (!more) _steps.pop_front();
    }
}

} // namespace wardwell
