/*
 * Turns pause and quit events into one foreground flag, and on each change of it pauses or resumes
 * the clock before telling listeners. Pause events that come before Start are ignored.
 */
#include "app/lifecycle/application_lifecycle_service.h"

#include "platform/application.h"

namespace wardwell {

ApplicationLifecycleService::ApplicationLifecycleService(Application& application, ClockService& clockService)
    : _clockService(clockService) {
    _pauseChanged = application.PauseChanged.Subscribe([this](bool paused) {
        if (_started) SetForeground(!paused);
    });
    _quitting = application.Quitting.Subscribe([this] {
        // Set before the notification, so that listeners to Changed can tell quitting from a move
        // to the background.
        _isQuiting = true;
        SetForeground(false);
    });
}

void ApplicationLifecycleService::Start() {
    _started = true;
    Changed.Invoke();
}

void ApplicationLifecycleService::SetForeground(bool foreground) {
    if (std::exchange(_isForeground, foreground) == foreground) return;
    if (foreground)
        _clockService.Resume(_pauseReason);
    else
        _clockService.Pause(_pauseReason);
    Changed.Invoke();
}

} // namespace wardwell
