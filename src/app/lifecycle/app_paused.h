#pragma once

#include "base/event.h"

namespace wardwell {

class Application;

/// Tells once that the player is back, although the system reports it both as a focus gain and as a resume.
class AppPaused {
public:
    Event<> OnPausedExit;

    explicit AppPaused(Application& application);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

private:
    bool _isPaused = false;
    Subscription _focusChanged;
    Subscription _pauseChanged;
};

} // namespace wardwell
