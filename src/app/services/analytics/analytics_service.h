/*
 * An analytics service in front of an app analytics SDK, an attribution SDK and a crash reporter.
 * Start activates the first of these, and OnAppAnalyticsActive then opens the way for events. The
 * referenced objects must outlive the service.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/services/analytics_service.h"

namespace wardwell {

class IAppAnalyticsSdk;
class IAttributionSdk;
class ICrashReporter;
class IGlobalAnalyticsParametersProvider;

/// Adds the global parameters to each event and hands it to the back end, holding events until that is active.
class AnalyticsService final : public IAnalyticsService {
public:
    AnalyticsService(IAppAnalyticsSdk& sdk, IAttributionSdk& attribution,
                     const IGlobalAnalyticsParametersProvider& globalParametersProvider, ICrashReporter& crashReporter)
        : _sdk(sdk),
          _attribution(attribution),
          _globalParametersProvider(globalParametersProvider),
          _crashReporter(crashReporter) {}

    std::string ServiceId() const override { return _serviceId; }
    bool IsServiceIdSet() const override { return _isServiceIdSet; }
    void Start(std::string_view key) override;
    // May be called before Start; the event then waits in the queue.
    void SendEvent(std::string_view message, const AnalyticsParameters& parameters = {}, bool force = false) override;
    void SendLogicError(std::string_view reason) override;
    void SendAdRevenue(double revenue, std::string_view adUnit) override;
    void GetAnalyticsUserId(std::function<void(const std::string&)> callback) override;
    void InstantiateAttributionObject() override;

    // Called by the SDK once it is active; it requests the device id and sends the held events.
    void OnAppAnalyticsActive();

private:
    void Report(const std::string& message, const AnalyticsParameters& parameters, bool force);

    IAppAnalyticsSdk& _sdk;
    IAttributionSdk& _attribution;
    const IGlobalAnalyticsParametersProvider& _globalParametersProvider;
    ICrashReporter& _crashReporter;
    // Empty until the SDK has delivered a device id.
    std::string _serviceId;
    bool _isServiceIdSet = false;
    // Decides whether SendEvent reports or queues, and is never set back.
    bool _inited = false;
    // Name and parameters of each held event, in the order of the calls.
    std::vector<std::pair<std::string, AnalyticsParameters>> _nonSendMessages;
};

} // namespace wardwell
