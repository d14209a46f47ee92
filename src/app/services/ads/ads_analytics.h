/*
 * Takes show requests and SDK events and passes them on as analytics; it keeps no state besides
 * its three references, which must outlive it.
 */
#pragma once

#include <string>

#include "model/services/analytics_service.h"
#include "platform/vendor/ad_mediation.h"

namespace wardwell {

class EventAnalyticsService;
class IHostDevice;

/// Words what happens to ads for the two analytics back ends.
class AdsAnalytics {
public:
    AdsAnalytics(IAnalyticsService& analytics, EventAnalyticsService& eventAnalytics, const IHostDevice& device)
        : _analytics(analytics), _eventAnalytics(eventAnalytics), _device(device) {}

    void ReportShowRequest(AdFormat format, const std::string& placement, bool isReady);
    void Report(const AdEvent& event, const std::string& placement);

private:
    // Report hands over here for paid revenue, which needs neither a placement nor a wording.
    void ReportRevenue(const AdEvent& event);

    IAnalyticsService& _analytics;
    EventAnalyticsService& _eventAnalytics;
    const IHostDevice& _device;
};

} // namespace wardwell
