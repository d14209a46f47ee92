#pragma once

#include "app/loading/dispatcher/cancellable_node.h"
#include "app/services/ads/i_ads_service.h"
#include "platform/time_source.h"

// The two loading steps of a rewarded ad, which its button queues one after the other.
namespace wardwell {

class IAdsWindows;
class IConfigManager;

struct AdsLoadWaitData final : IBtData {
    std::string Name() const override { return "AdsLoadWait"; }
};

/// Waits behind a popup until an ad is ready, the player gives up, or time runs out.
class AdsLoadWaitNode final : public CancellableNode<AdsLoadWaitData> {
public:
    AdsLoadWaitNode(RecordPtr data, const IAdsService& ads, IAdsWindows& windows, const IConfigManager& configManager,
                    const ITimeSource& time);

    void Process() override;
    void Dispose() override;

private:
    const IAdsService& _ads;
    IAdsWindows& _windows;
    const ITimeSource& _time;
    UtcTime _expiresAt;
};

struct AdsShowData final : IBtData {
    explicit AdsShowData(std::string placement) : Placement(std::move(placement)) {}
    std::string Name() const override { return "AdsShow"; }

    std::string Placement;
};

/// Shows the ad, and is complete only when it was rewarded.
class AdsShowNode final : public CancellableNode<AdsShowData> {
public:
    AdsShowNode(RecordPtr data, IAdsService& ads);

private:
    void OnShowComplete(AdsShowResult result);

    /// The ad may outlast the step.
    std::shared_ptr<AdsShowNode*> _self = std::make_shared<AdsShowNode*>(this);
};

} // namespace wardwell
