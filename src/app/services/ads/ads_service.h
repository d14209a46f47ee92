/*
 * An ad service with one channel for each kind of ad, holding the waiting callback and the event
 * subscription. Placement and retry count are shared by both channels. Start comes first: until
 * then both readiness checks say no, and the SDK's callback then sets up rewarded ads.
 * Interstitial events are heard only after InitializeInterstitialAds has been called.
 */
#pragma once

#include <string>

#include "app/services/ads/i_ads_service.h"
#include "base/lazy.h"

namespace wardwell {

class AdsAnalytics;
class AppPaused;
class IAdsWindows;
class IAnalyticsService;
class ISettingsStore;
class ITimers;
class LoadProfilerService;
struct AdsSettings;
struct DeploymentSettings;

/// Starts the ad service with the player's consent, and from then on keeps a rewarded ad loaded or loading.
class AdsService final : public IAdsService {
public:
    static constexpr const char* TermsOfUseKey = "ConsentGDPR";

    AdsService(IAdMediation& sdk, IAdPlayback& playback, const DeploymentSettings& deployment, ISettingsStore& settings,
               ITimers& timers, Lazy<IAdsWindows> windows, IAnalyticsService& analytics, AdsAnalytics& adsAnalytics,
               AppPaused& appPaused, LoadProfilerService& profiler);

    void Start();
    void Dispose() { _placement.clear(); }

    void ShowInterstitialAd(std::function<void(AdsShowResult)> callback, const std::string& placement) override;
    void ShowRewardedAd(RewardedCallback callback, const std::string& placement) override;
    // The started flag is tested first, so the SDK is not asked before Start.
    bool IsRewardedAdReady() const override { return _isStarted && _sdk.IsReady(AdFormat::Rewarded); }
    bool IsInterstitialAdReady() const override { return _isStarted && _sdk.IsReady(AdFormat::Interstitial); }

    void LoadRewardedAd() { Load(AdFormat::Rewarded); }
    void LoadInterstitial() { Load(AdFormat::Interstitial); }
    /// Begins to hear the events of that kind of ad, and loads one.
    void InitializeRewardedAds() { InitializeAds(AdFormat::Rewarded); }
    void InitializeInterstitialAds();

private:
    /// What is kept for each kind of ad.
    struct Channel {
        // Empty when no one waits for an answer; Answer empties it before calling.
        RewardedCallback Pending;
        Subscription Events;
    };

    Channel& ChannelOf(AdFormat format) { return format == AdFormat::Rewarded ? _rewarded : _interstitial; }
    void OnSdkInitialized(ConsentRules rules);
    void OnConsentAnswered(bool consented);
    void InitializeAds(AdFormat format);
    void Load(AdFormat format);
    void Show(AdFormat format, RewardedCallback callback, std::string placement);
    void OnAdEvent(const AdEvent& event);
    void RetryLoad(AdFormat format);
    // Does nothing when no callback is waiting. The reward is left empty for results other than
    // Rewarded.
    void Answer(AdFormat format, AdsShowResult result, const AdReward& reward = {});

    IAdMediation& _sdk;
    IAdPlayback& _playback;
    // Refers into the deployment settings, which must outlive this service.
    const AdsSettings& _account;
    ISettingsStore& _settings;
    ITimers& _timers;
    Lazy<IAdsWindows> _windows;
    IAnalyticsService& _analytics;
    AdsAnalytics& _adsAnalytics;
    AppPaused& _appPaused;
    LoadProfilerService& _profiler;
    Channel _rewarded;
    Channel _interstitial;
    // The spot of the current show, kept for its events and emptied when the show ends or cannot
    // begin.
    std::string _placement;
    // Raised by a failed load of either kind, up to 6, and set back to 0 by a successful one.
    int _retryCount = 0;
    bool _isStarted = false;
    Subscriptions _subscriptions;
};

} // namespace wardwell
