/*
 * Folds focus and pause events into one flag and raises an event when it falls.
 */
#include "app/lifecycle/app_paused.h"

#include "platform/application.h"

namespace wardwell {

AppPaused::AppPaused(Application& application)
    : _focusChanged(application.FocusChanged.Subscribe([this](bool focused) { SetPaused(!focused); })),
      _pauseChanged(application.PauseChanged.Subscribe([this](bool paused) { SetPaused(paused); })) {}

void AppPaused::SetPaused(bool paused) {
    // Focus gain finds true and raises the event; the resume after it finds false and stays quiet.
    if (std::exchange(_isPaused, paused) && !paused) OnPausedExit.Invoke();
}

} // namespace wardwell
