#pragma once

#include <optional>
#include <string>

#include "base/event.h"

namespace wardwell {

/// The running app as the operating system sees it. Its events are raised between frames.
class Application {
public:
    /// True when the app gains the input focus, false when it loses it.
    Event<bool> FocusChanged;
    /// True when the app goes to the background, false when it returns.
    Event<bool> PauseChanged;
    /// Raised once, after the app went to the background for the last time.
    Event<> Quitting;

    static const std::string& Version();

    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Asks to close after the current frame. A failure status is never replaced.
    void Quit(int exitStatus = 0);
    bool IsQuitRequested() const { return _exitStatus.has_value(); }
    int ExitStatus() const { return _exitStatus.value_or(0); }

    /// Goes to the background and then quits, as on a phone, so that listeners get to save.
    void Close();

private:
    bool _focused = true;
    bool _paused = false;
    bool _closed = false;
    std::optional<int> _exitStatus;
};

} // namespace wardwell
