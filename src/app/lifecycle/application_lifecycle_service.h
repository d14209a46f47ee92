#pragma once

#include "app/clock/clock_service.h"
#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class Application;

/// Follows the app into the background and back, and holds the game clock meanwhile.
/// Its object lives as long as the app, so it also hosts the routines of services.
class ApplicationLifecycleService final : public Component {
public:
    Event<> Changed;

    ApplicationLifecycleService(Application& application, ClockService& clockService);

    bool IsForeground() const { return _isForeground; }
    void SetForeground(bool foreground);
    bool IsQuiting() const { return _isQuiting; }

private:
    void Start() override;

    ClockService& _clockService;
    const PauseReason _pauseReason{"Application Paused"};
    bool _isForeground = true;
    bool _isQuiting = false;
    bool _started = false;
    Subscription _pauseChanged;
    Subscription _quitting;
};

} // namespace wardwell
