#pragma once

#include <memory>

#include "app/clock/update_frame_service.h"

namespace wardwell {

class IAdsService;
class IConfigManager;
class ParameterContainer;

/// Keeps a player parameter at 1 while a rewarded ad is ready, so that content can depend on it.
class AdsAvailabilityService {
public:
    AdsAvailabilityService(UpdateFrameService::IFactory& hookFactory, const IConfigManager& configManager,
                           const IAdsService& ads, ParameterContainer& parameters)
        : _hookFactory(hookFactory), _configManager(configManager), _ads(ads), _parameters(parameters) {}

    void Start();
    void Dispose() { _hook.reset(); }

private:
    void Update();

    UpdateFrameService::IFactory& _hookFactory;
    const IConfigManager& _configManager;
    const IAdsService& _ads;
    ParameterContainer& _parameters;
    std::unique_ptr<UpdateFrameService> _hook;
};

} // namespace wardwell
