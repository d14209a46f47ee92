/*
 * Works out whether a component runs and calls its callbacks when the answer changes, through the
 * scene's Guard. Wake has to come before SyncRunning, which counts a component that is not awake
 * as stopped.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace wardwell {

const FrameTime& Component::Time() const {
    return GetScene().Time();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->ActiveInScene()) return {};
    _startedRoutines = true;
    return GetScene()._routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_startedRoutines, false)) GetScene()._routines.StopAll(*this);
}

void Component::Wake() {
    if (_awake || !_object->ActiveInScene()) return;
    // Set before the callback, as Notify skips a component that is not awake.
    _awake = true;
    Notify(&Component::Awake);
}

void Component::SyncRunning() {
    const bool running = _awake && _enabled && _object->ActiveInScene();
    if (running == _running) return;
    // Flag and list change before the callback, so an OnEnable that disables its own component
    // gets its OnDisable.
    _running = running;
    if (running)
        GetScene().AddRunning(*this);
    else
        GetScene().RemoveRunning(*this);
    Notify(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Notify(void (Component::*callback)()) {
    if (_awake) GetScene().Guard([&] { (this->*callback)(); });
}

} // namespace wardwell
