/*
 * The first step keeps a waiting popup open until a rewarded ad is ready, and the second shows
 * that ad and turns its result into completion or a specific error.
 */
#include "app/services/ads/ads_nodes.h"

#include "app/services/ads/ads_windows.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"

namespace wardwell {

AdsLoadWaitNode::AdsLoadWaitNode(RecordPtr data, const IAdsService& ads, IAdsWindows& windows,
                                 const IConfigManager& configManager, const ITimeSource& time)
    : CancellableNode(std::move(data)),
      _ads(ads),
      _windows(windows),
      _time(time),
      _expiresAt(time.UtcNow() + std::chrono::seconds(configManager.Constant().AdsVideoLoadTimeoutSeconds)) {
    // The button holds a copy of the cancellation instead of the node, so a press does not reach
    // into the step itself.
    _windows.ShowPopupWaiting([cancellation = Cancellation()] {
        cancellation.CancelWithException(std::make_exception_ptr(UserCancelError()));
    });
}

void AdsLoadWaitNode::Process() {
    CancellableNode::Process();
    // Readiness is tested before the deadline, so an ad that is ready on a late turn still
    // completes the step.
    if (_ads.IsRewardedAdReady())
        Complete();
    else if (_time.UtcNow() > _expiresAt)
        CancelWith<AdsVideoLoadingTimeout>();
}

void AdsLoadWaitNode::Dispose() {
    _windows.HidePopupWaiting();
}

AdsShowNode::AdsShowNode(RecordPtr data, IAdsService& ads) : CancellableNode(std::move(data)) {
    // The weak pointer expires together with the node, so a result that comes after the step is
    // gone is dropped.
    const auto onComplete = [self = std::weak_ptr(_self)](AdsShowResult result, const AdReward&) {
        if (const auto node = self.lock()) (*node)->OnShowComplete(result);
    };
    ads.ShowRewardedAd(onComplete, Data().Placement);
}

void AdsShowNode::OnShowComplete(AdsShowResult result) {
    switch (result) {
        case AdsShowResult::Rewarded:
            return Complete();
        case AdsShowResult::Dismissed:
            return CancelWith<AdsVideoNoReward>();
        case AdsShowResult::ErrorDisplay:
            return CancelWith<AdsVideoDisplayError>();
        case AdsShowResult::ErrorNotReady:
            return CancelWith<AdsVideoNotReady>();
    }
    // Reached only by a value outside the four listed results.
    throw ArgumentOutOfRangeError("adsShowResult");
}

} // namespace wardwell
