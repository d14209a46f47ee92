/*
 * Starts the social SDK when the component awakes, or only reports an activation if the SDK is
 * already running. Each later return from pause reports again, or retries the start if the SDK is
 * still not initialized.
 */
#include "app/util/social_sdk_init.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "platform/application.h"
#include "platform/vendor/reporting.h"

namespace wardwell {

void SocialSdkInit::Awake() {
    _pauseChanged = _application.PauseChanged.Subscribe([this](bool paused) {
        if (!paused) OnResumed();
    });
    if (_sdk.IsInitialized()) return _sdk.ReportActivation();
    // Both callbacks test this handle before they touch the component, since the SDK may call them
    // later.
    const Handle<SocialSdkInit> self(this);
    _sdk.Initialize(
        [self] {
            if (self) self->OnInitialized();
        },
        [self](bool gameShown) {
            if (self) self->GetScene().SetTimeScale(gameShown ? 1 : 0);
        });
}

void SocialSdkInit::OnInitialized() {
    if (_sdk.IsInitialized())
        _sdk.ReportActivation();
    else
        Log::Info("Failed to initialize the social SDK");
}

void SocialSdkInit::OnResumed() {
    if (_sdk.IsInitialized())
        _sdk.ReportActivation();
    else
        _sdk.Initialize([&sdk = _sdk] { sdk.ReportActivation(); }, {});
}

} // namespace wardwell
