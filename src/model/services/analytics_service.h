#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/big_integer.h"

namespace wardwell {

using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, bool, double, BigInteger>;

/// One named value of an analytics event.
struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The one door through which the game reports analytics.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// The player's id at the analytics back end; empty until it is known.
    virtual std::string ServiceId() const = 0;
    virtual bool IsServiceIdSet() const = 0;
    virtual void Start(std::string_view key) = 0;
    /// Never fails. `force` asks for buffered events to go out at once.
    virtual void SendEvent(std::string_view message, const AnalyticsParameters& parameters = {},
                           bool force = false) = 0;
    virtual void SendLogicError(std::string_view reason) = 0;
    virtual void SendAdRevenue(double revenue, std::string_view adUnit) = 0;
    /// The callback may be empty.
    virtual void GetAnalyticsUserId(std::function<void(const std::string&)> callback) = 0;
    virtual void InstantiateAttributionObject() = 0;
};

} // namespace wardwell
