/*
 * Maps the keys of parameter configs to signed 64-bit values and saves that map. The analytics
 * service is needed because a write to one special parameter is reported.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "model/save/encodable.h"

namespace wardwell {

class IAnalyticsService;
class IConfigManager;
class IParameterContainerDecoder;
struct ParameterConfig;

/// The player's named counters. One that was never set reads 0, and a null config is an error.
class ParameterContainer final : public IEncodable {
public:
    ParameterContainer(const IConfigManager& configManager, IAnalyticsService& analytics)
        : _configManager(configManager), _analytics(analytics) {}

    // A negative value subtracts, and the result may drop below 0.
    void AddParameterValue(const ParameterConfig* config, std::int64_t value);
    void SetParameterValue(const ParameterConfig* config, std::int64_t value);
    std::int64_t GetParameterValue(const ParameterConfig* config) const;

    void SetupFromDecoder(const IParameterContainerDecoder& decoder);
    void Encode(IEncoder& encoder) const override;

private:
    const IConfigManager& _configManager;
    IAnalyticsService& _analytics;
    // A missing key stands for 0, so absence here is not an error.
    OrderedMap<std::string, std::int64_t> _parameterValues;
};

} // namespace wardwell
