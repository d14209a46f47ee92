#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The outside services that the game reports to. All their callbacks arrive between frames.
namespace wardwell {

using SdkValue = std::variant<std::string, bool, std::int64_t, double>;
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

/// Receives the game's analytics events.
class IAppAnalyticsSdk {
public:
    virtual ~IAppAnalyticsSdk() = default;

    virtual void Activate(const std::string& key, std::function<void()> onActive) = 0;
    virtual void ReportEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void SendBufferedEvents() = 0;
    /// Answers with nothing when the request failed.
    virtual void RequestDeviceId(std::function<void(std::optional<std::string>)> reply) = 0;
};

struct AdRevenueReport {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    SdkParameters Parameters;
};

/// Ties revenue to the campaign that brought the player.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start() = 0;
    virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;
};

/// Receives retention and revenue events.
class IEventAnalyticsSdk {
public:
    static constexpr const char* ValueParameter = "value";
    static constexpr const char* CurrencyParameter = "currency";
    static constexpr const char* AvailableStatus = "available";

    virtual ~IEventAnalyticsSdk() = default;

    virtual void CheckDependencies(std::function<void(const std::string& status)> reply) = 0;
    virtual void LogEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void Shutdown() = 0;
};

/// Receives reports of failures.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetDebugMode(bool enabled) = 0;
    /// Where reports go. It may hold a key, in the place of a URL's user name.
    virtual std::string Endpoint() const = 0;
    virtual void CaptureMessage(const std::string& message) = 0;
};

/// The social platform, which counts app activations and may cover the game with screens of its own.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// The second callback may be empty.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool gameShown)> onVisibility) = 0;
    virtual void ReportActivation() = 0;
};

} // namespace wardwell
