/*
 * Records analytics for tests: SendEvent appends each event to a public list in the order of the
 * calls, and Sent filters that list by name. The other calls of the interface are ignored or
 * answered with an empty or false value, so events are all that it keeps. PrintTo gives GoogleTest
 * a readable form of a parameter, name=value, for its failure messages.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/services/analytics_service.h"

namespace wardwell {

/// Keeps the events that the game sends.
class RecordingAnalytics final : public IAnalyticsService {
public:
    struct SentEvent {
        std::string Name;
        AnalyticsParameters Parameters;
        bool Force = false;
    };

    std::vector<SentEvent> Events;

    /// The parameters of each event of this name, in order.
    std::vector<AnalyticsParameters> Sent(std::string_view name) const {
        std::vector<AnalyticsParameters> sent;
        for (const auto& event : Events)
            if (event.Name == name) sent.push_back(event.Parameters);
        return sent;
    }

    // The name comes as a view, so an owned string is made of it; the event stays in the list long
    // after the caller's text may be gone.
    void SendEvent(std::string_view message, const AnalyticsParameters& parameters, bool force) override {
        Events.push_back({std::string(message), parameters, force});
    }

    std::string ServiceId() const override { return {}; }
    bool IsServiceIdSet() const override { return false; }
    void Start(std::string_view) override {}
    void SendLogicError(std::string_view) override {}
    void SendAdRevenue(double, std::string_view) override {}
    void GetAnalyticsUserId(std::function<void(const std::string&)>) override {}
    void InstantiateAttributionObject() override {}
};

inline void PrintTo(const AnalyticsParameter& parameter, std::ostream* stream) {
    std::visit([&](const auto& value) { *stream << parameter.Name << '=' << value; }, parameter.Value);
}

} // namespace wardwell
