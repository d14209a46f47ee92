/*
 * Holds the focus, pause and quit state, and raises an event only when a value really changes.
 */
#include "platform/application.h"

#include <utility>

namespace wardwell {

const std::string& Application::Version() {
    static const std::string version = WARDWELL_VERSION;
    return version;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) FocusChanged.Invoke(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) PauseChanged.Invoke(paused);
}

void Application::Quit(int exitStatus) {
    // Quit(0) followed by Quit(3) ends with 3, and so does Quit(3) followed by Quit(0).
    if (ExitStatus() == 0) _exitStatus = exitStatus;
}

void Application::Close() {
    // The flag is set before any event, so a listener that calls Close again returns here.
    if (std::exchange(_closed, true)) return;
    Quit();
    SetPaused(true);
    Quitting.Invoke();
}

} // namespace wardwell
