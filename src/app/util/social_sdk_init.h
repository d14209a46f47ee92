#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class Application;
class ISocialSdk;

/// Starts the social platform, and reports to it whenever the player opens the game or comes back to it.
class SocialSdkInit final : public Component {
public:
    SocialSdkInit(ISocialSdk& sdk, Application& application) : _sdk(sdk), _application(application) {}

private:
    void Awake() override;
    void OnDestroy() override { _pauseChanged.Reset(); }
    void OnInitialized();
    void OnResumed();

    ISocialSdk& _sdk;
    Application& _application;
    Subscription _pauseChanged;
};

} // namespace wardwell
