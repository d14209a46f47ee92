#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "platform/vendor/ad_mediation.h"

namespace wardwell {

enum class AdsShowResult { Rewarded, Dismissed, ErrorDisplay, ErrorNotReady };

/// Shows ads. A placement names the spot in the game that asked for one.
class IAdsService {
public:
    /// The reward is empty unless the result is `Rewarded`.
    using RewardedCallback = std::function<void(AdsShowResult, const AdReward&)>;

    Event<> OnInterstitialAdLoaded;
    Event<> OnRewardedAdLoaded;

    virtual ~IAdsService() = default;

    virtual void ShowInterstitialAd(std::function<void(AdsShowResult)> callback, const std::string& placement) = 0;
    /// Calls back once, and at once when no ad is ready. A later call replaces one that has not ended.
    virtual void ShowRewardedAd(RewardedCallback callback, const std::string& placement) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
};

} // namespace wardwell
