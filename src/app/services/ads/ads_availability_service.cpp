/*
 * Copies the readiness of a rewarded ad into a player parameter through an update hook.
 */
#include "app/services/ads/ads_availability_service.h"

#include "app/services/ads/i_ads_service.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/player/parameter_container.h"

namespace wardwell {

void AdsAvailabilityService::Start() {
    // The hook's callback holds this object, so the object must stay alive until Dispose drops the
    // hook.
    _hook = _hookFactory.Create([this] { Update(); }, "AdsAvailabilityService");
}

void AdsAvailabilityService::Update() {
    _parameters.SetParameterValue(_configManager.Constant().AdsRewardedAvailableParameterIdRef(),
                                  _ads.IsRewardedAdReady() ? 1 : 0);
}

} // namespace wardwell
