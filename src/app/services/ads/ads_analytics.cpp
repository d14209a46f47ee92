/*
 * Turns ad requests and ad events into named analytics events with parameters. An event about
 * loading or showing an ad takes its name and result word from a table, gains the parameters that
 * fit its kind, and goes to the analytics service. Paid revenue takes a path of its own to the
 * event analytics, and for a rewarded ad to the analytics service as well.
 */
#include "app/services/ads/ads_analytics.h"

#include <algorithm>

#include "app/services/analytics/event_analytics_service.h"
#include "base/format.h"
#include "platform/device.h"

namespace wardwell {

namespace {

struct AdEventWording {
    AdEvent::Kind What;
    const char* Event;
    const char* Result;
};

// Report dereferences what it finds here without comparing it with the end, so each kind except
// RevenuePaid must have a row.
constexpr AdEventWording AdEventWordings[] = {
    {AdEvent::Kind::Loaded, "video_ads_available", "ad_loaded"},
    {AdEvent::Kind::LoadFailed, "video_ads_available", "load_failed"},
    {AdEvent::Kind::DisplayFailed, "video_ads_show", "ad_failed"},
    {AdEvent::Kind::Displayed, "video_ads_show", "ad_displayed"},
    {AdEvent::Kind::Clicked, "video_ads_show", "ad_clicked"},
    {AdEvent::Kind::Hidden, "video_ads_watch", "dismissed"},
    {AdEvent::Kind::RewardReceived, "video_ads_watch", "rewarded"},
};

AnalyticsParameter AdTypeParameter(AdFormat format) {
    return {"ad_type", std::string(format == AdFormat::Rewarded ? "rewarded" : "interstitial")};
}

} // namespace

void AdsAnalytics::ReportShowRequest(AdFormat format, const std::string& placement, bool isReady) {
    _analytics.SendEvent("video_ads_available", {AdTypeParameter(format),
                                                 {"placement", placement},
                                                 {"result", std::string(isReady ? "success" : "not_available")},
                                                 {"connection", _device.IsInternetReachable()}});
}

void AdsAnalytics::Report(const AdEvent& event, const std::string& placement) {
    using enum AdEvent::Kind;
    const auto what = event.What;
    // RevenuePaid has no row in the table, so it has to leave before the search.
    if (what == RevenuePaid) return ReportRevenue(event);
    const auto& wording = *std::ranges::find(AdEventWordings, what, &AdEventWording::What);

    AnalyticsParameters parameters{AdTypeParameter(event.Format)};
    // The two load events go without a placement, as a load is not made for one spot in the game.
    if (what != Loaded && what != LoadFailed) parameters.push_back({"placement", placement});
    parameters.push_back({"result", std::string(wording.Result)});
    // An interstitial that failed to display or was hidden goes without its unit id; a rewarded ad
    // has it in each event.
    if (event.Format == AdFormat::Rewarded || (what != DisplayFailed && what != Hidden))
        parameters.push_back({"adUnitId", event.AdUnitId});
    if (what == LoadFailed || what == DisplayFailed)
        parameters.insert(parameters.end(), {{"errorCode", event.ErrorCode}, {"errorMessage", event.ErrorMessage}});
    // An amount of 5 with the label "coins" is sent as "5 coins".
    if (what == RewardReceived)
        parameters.push_back({"reward", Format("{0} {1}", event.Reward.Amount, event.Reward.Label)});
    parameters.push_back({"connection", _device.IsInternetReachable()});
    _analytics.SendEvent(wording.Event, parameters);

    if (what == RewardReceived) _eventAnalytics.SendAdsWatcherZeroDayEvent();
}

void AdsAnalytics::ReportRevenue(const AdEvent& event) {
    const bool isRewarded = event.Format == AdFormat::Rewarded;
    SdkParameters parameters{{IEventAnalyticsSdk::ValueParameter, event.Revenue},
                             {IEventAnalyticsSdk::CurrencyParameter, std::string("USD")}};
    if (isRewarded) parameters.emplace_back("revenue", event.Revenue);
    parameters.emplace_back("revenue_source", std::string("ads"));
    _eventAnalytics.LogEvent("total_revenue", parameters);
    // Interstitial revenue ends with the total_revenue event above.
    if (isRewarded) _analytics.SendAdRevenue(event.Revenue, event.AdUnitId);
}

} // namespace wardwell
