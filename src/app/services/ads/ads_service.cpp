/*
 * Runs ads from the start of the SDK to the answer that a caller gets. Start initializes the SDK,
 * consent is settled where the rules apply, and then rewarded events are subscribed to and a first
 * ad is loaded. A show request stores its callback and placement; the SDK's later events report
 * the outcome, load the next ad and answer the callback. A failed load is tried again after a
 * delay.
 */
#include "app/services/ads/ads_service.h"

#include <algorithm>

#include "app/lifecycle/app_paused.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/ads/ads_analytics.h"
#include "app/services/ads/ads_windows.h"
#include "app/services/deployment_settings.h"
#include "app/util/timers.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/settings_store.h"

namespace wardwell {

AdsService::AdsService(IAdMediation& sdk, IAdPlayback& playback, const DeploymentSettings& deployment,
                       ISettingsStore& settings, ITimers& timers, Lazy<IAdsWindows> windows,
                       IAnalyticsService& analytics, AdsAnalytics& adsAnalytics, AppPaused& appPaused,
                       LoadProfilerService& profiler)
    : _sdk(sdk),
      _playback(playback),
      _account(deployment.Ads),
      _settings(settings),
      _timers(timers),
      _windows(std::move(windows)),
      _analytics(analytics),
      _adsAnalytics(adsAnalytics),
      _appPaused(appPaused),
      _profiler(profiler) {}

void AdsService::Start() {
    Log::Info("AdsService Start");
    _isStarted = true;
    // A failure of attribution is logged and does not keep ads from starting.
    try {
        _analytics.InstantiateAttributionObject();
    } catch (...) {
        Log::Exception(std::current_exception());
    }

    Log::Info("Initializing");
    _sdk.SetDoNotSell(false);
    _sdk.Initialize(_account.SdkKey, [this](ConsentRules rules) { OnSdkInitialized(rules); });
    _subscriptions.push_back(_appPaused.OnPausedExit.Subscribe([this] { LoadInterstitial(); }));
    _subscriptions.push_back(_playback.Started.Subscribe([this] { _windows->ShowAdPlaceholder(_playback); }));
    _subscriptions.push_back(_playback.Ended.Subscribe([this] { _windows->HideAdPlaceholder(); }));
}

void AdsService::OnSdkInitialized(ConsentRules rules) {
    Log::Info("The ad SDK is initialized, initializing ads");
    _profiler.SendTechnicalAnalytic("ads_loading_end");
    _profiler.IncrementRefCount("ads_service_initialized");

    if (rules == ConsentRules::Apply) {
        Log::Info("Checking for Terms Of Use");
        const auto stored = _settings.Get(TermsOfUseKey);
        // Without a stored answer this returns early, and rewarded ads are first loaded from
        // OnConsentAnswered.
        if (!stored) return _windows->ShowGDPRDialog([this](bool consented) { OnConsentAnswered(consented); });
        // Case and outer spaces do not matter: " true " is consent, while any other text, such as
        // "1", is a refusal.
        _sdk.SetUserConsent(EqualsIgnoreCase(Trim(*stored), "True"));
    }
    if (rules != ConsentRules::DoNotApply) _sdk.SetDoNotSell(false);
    InitializeRewardedAds();
}

void AdsService::OnConsentAnswered(bool consented) {
    // The stored answer spares the player the dialog on the next start.
    _settings.Set(TermsOfUseKey, consented ? "True" : "False");
    _settings.Flush();
    _sdk.SetUserConsent(consented);
    _sdk.SetDoNotSell(false);
    InitializeRewardedAds();
}

void AdsService::InitializeInterstitialAds() {
    Log::Info("InitializeInterstitialAds");
    InitializeAds(AdFormat::Interstitial);
}

void AdsService::InitializeAds(AdFormat format) {
    // The SDK reports both kinds through one event, hence the filter. Subscribing comes before
    // loading, so that the outcome of the first load is heard.
    ChannelOf(format).Events = _sdk.Reported.Subscribe([this, format](const AdEvent& event) {
        if (event.Format == format) OnAdEvent(event);
    });
    Load(format);
}

void AdsService::Load(AdFormat format) {
    _sdk.Load(format, format == AdFormat::Rewarded ? _account.RewardedAdUnitId : _account.InterstitialAdUnitId);
}

void AdsService::ShowInterstitialAd(std::function<void(AdsShowResult)> callback, const std::string& placement) {
    // The wrapper is never empty itself, so a null callback has to be caught inside it.
    const auto withoutReward = [callback](AdsShowResult result, const AdReward&) {
        if (callback) callback(result);
    };
    Show(AdFormat::Interstitial, withoutReward, placement);
}

void AdsService::ShowRewardedAd(RewardedCallback callback, const std::string& placement) {
    Show(AdFormat::Rewarded, std::move(callback), placement.empty() ? "rewarded" : placement);
}

void AdsService::Show(AdFormat format, RewardedCallback callback, std::string placement) {
    // Callback and placement are stored before the SDK is asked to show, so that an event raised
    // during that call finds them. A callback still waiting here is replaced without being called.
    ChannelOf(format).Pending = std::move(callback);
    _placement = std::move(placement);
    const bool isReady = _sdk.IsReady(format);
    _adsAnalytics.ReportShowRequest(format, _placement, isReady);
    if (isReady) return _sdk.Show(format);
    // Cleared before the answer, because the callback may start another show, whose placement must
    // not be wiped.
    _placement.clear();
    Answer(format, AdsShowResult::ErrorNotReady);
}

void AdsService::OnAdEvent(const AdEvent& event) {
    using enum AdEvent::Kind;
    const auto format = event.Format;
    // Taken first, since a callback may ask for the next ad.
    const bool endsTheShow = event.What == DisplayFailed || event.What == Hidden;
    const auto placement = endsTheShow ? std::exchange(_placement, {}) : _placement;
    if (endsTheShow) Load(format);

    // Of the reward and the closing, the one that comes first decides.
    if (event.What == RewardReceived) Answer(format, AdsShowResult::Rewarded, event.Reward);
    // After a reward the callback is already taken, so this does nothing; without one, closing the
    // ad answers Dismissed.
    if (event.What == Hidden) Answer(format, AdsShowResult::Dismissed);
    _adsAnalytics.Report(event, placement);

    if (event.What == DisplayFailed) Answer(format, AdsShowResult::ErrorDisplay);
    if (event.What == LoadFailed) RetryLoad(format);
    if (event.What == Loaded) {
        _retryCount = 0;
        (format == AdFormat::Rewarded ? OnRewardedAdLoaded : OnInterstitialAdLoaded).Invoke();
    }
}

void AdsService::RetryLoad(AdFormat format) {
    constexpr int MostDoublings = 6;
    _retryCount = std::min(_retryCount + 1, MostDoublings);
    // A rewarded ad is retried after a steady 3 seconds. An interstitial waits 2, 4, 8, 16, 32 and
    // then 64 seconds, as the count stops at 6.
    const int seconds = format == AdFormat::Rewarded ? 3 : 1 << _retryCount;
    _timers.WaitForSeconds(static_cast<float>(seconds), [this, format] { Load(format); });
}

void AdsService::Answer(AdFormat format, AdsShowResult result, const AdReward& reward) {
    // The callback is taken out before it runs. It can therefore store a new one by asking for
    // another ad, and a second answer to the same request finds nothing to call.
    if (const auto callback = std::exchange(ChannelOf(format).Pending, nullptr)) callback(result, reward);
}

} // namespace wardwell
