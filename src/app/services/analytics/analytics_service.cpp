/*
 * Merges global and event parameters into one list and reports it to the analytics SDK. Events
 * sent before the SDK is active wait in a queue, which the activation callback sends in order.
 * Failures while sending are caught and logged, so they do not reach the caller. Ad revenue and
 * the attribution start go straight to the attribution SDK.
 */
#include "app/services/analytics/analytics_service.h"

#include <algorithm>

#include "app/services/analytics/global_analytics_parameters_service.h"
#include "base/error.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/vendor/reporting.h"

namespace wardwell {
namespace {

// Fits a parameter to the types the SDK takes: big integers become text, 32-bit integers widen to
// 64, and the rest pass unchanged.
struct ToSdkValue {
    SdkValue operator()(const BigInteger& value) const { return value.ToString(); }
    SdkValue operator()(std::int32_t value) const { return std::int64_t{value}; }
    SdkValue operator()(const auto& value) const { return value; }
};

void AddParameters(SdkParameters& all, const AnalyticsParameters& more) {
    for (const auto& [name, value] : more) {
        // A name may occur once over both lists, so an event parameter that repeats a global one
        // throws and the event is not reported.
        if (std::ranges::count(all, name, &SdkParameters::value_type::first) > 0)
            throw DuplicateKeyError(Format("The parameter '{0}' has already been added", name));
        all.emplace_back(name, std::visit(ToSdkValue(), value));
    }
}

std::string ParametersText(const SdkParameters& parameters) {
    auto json = Json::object();
    for (const auto& [name, value] : parameters) json[name] = std::visit([](const auto& v) { return Json(v); }, value);
    return WriteJson(json);
}

// An endpoint carries its key where a URL has its user name.
std::string WithoutKey(std::string endpoint) {
    const auto scheme = endpoint.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    const auto at = endpoint.rfind('@');
    return at == std::string::npos || at < start ? endpoint : endpoint.erase(start, at + 1 - start);
}

} // namespace

void AnalyticsService::Start(std::string_view key) {
    _sdk.Activate(std::string(key), [this] { OnAppAnalyticsActive(); });
    _crashReporter.SetDebugMode(false);
    Log::Info("[AnalyticsService] Crash reports go to: " + WithoutKey(_crashReporter.Endpoint()));
}

void AnalyticsService::SendEvent(std::string_view message, const AnalyticsParameters& parameters, bool force) {
    try {
        if (_inited)
            Report(std::string(message), parameters, force);
        else
            _nonSendMessages.emplace_back(message, parameters);
    } catch (...) {
        SendLogicError(
            Format("Failed to send analytics event [{0}] {1}", message, DescribeError(std::current_exception())));
    }
}

void AnalyticsService::Report(const std::string& message, const AnalyticsParameters& parameters, bool force) {
    AnalyticsParameters global;
    _globalParametersProvider.AppendParameters(global);
    SdkParameters all;
    AddParameters(all, global);
    AddParameters(all, parameters);

    _sdk.ReportEvent(message, all);
    if (force) _sdk.SendBufferedEvents();
    Log::Info("[ANALYTIC] " + message + " " + ParametersText(all));
}

void AnalyticsService::OnAppAnalyticsActive() {
    // Set before the queue is sent, or SendEvent would put the events back into it.
    _inited = true;
    GetAnalyticsUserId(nullptr);
    // The queue is emptied before the loop runs. Global parameters are added only now, so a held
    // event carries their values at activation.
    for (const auto& [message, parameters] : std::exchange(_nonSendMessages, {})) SendEvent(message, parameters);
}

void AnalyticsService::SendLogicError(std::string_view reason) {
    // Only logs, so a failed event does not lead to another attempt to send.
    Log::Error(Format("Cannot send logic error [{0}]", reason));
}

void AnalyticsService::SendAdRevenue(double revenue, std::string_view adUnit) {
    _attribution.ReportAdRevenue({
        .MonetizationNetwork = "monetizationNetworkEx",
        .MediationNetwork = "local",
        .Currency = "USD",
        .Revenue = revenue,
        .Parameters = {{"ad_unit", std::string(adUnit)}, {"ad_type", "REWARDED"}, {"placement", "rewarded"}},
    });
}

void AnalyticsService::GetAnalyticsUserId(std::function<void(const std::string&)> callback) {
    // A known id is answered at once, and the request still goes out, so one call can run the
    // callback twice.
    if (!_serviceId.empty() && callback) callback(_serviceId);
    _sdk.RequestDeviceId([this, callback = std::move(callback)](const std::optional<std::string>& id) {
        // Without an id from the SDK, the stored one stays and the callback is not run.
        if (!id) return;
        _serviceId = *id;
        _isServiceIdSet = true;
        if (callback) callback(_serviceId);
    });
}

void AnalyticsService::InstantiateAttributionObject() {
    _attribution.Start();
}

} // namespace wardwell
