#pragma once

#include <functional>
#include <string>

#include "base/event.h"

namespace wardwell {

enum class AdFormat { Rewarded, Interstitial };

/// Whether data-protection rules ask for this player's consent.
enum class ConsentRules { Unknown, Apply, DoNotApply };

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// Something that happened to an ad.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardReceived, Hidden };

    Kind What = Kind::Loaded;
    AdFormat Format = AdFormat::Rewarded;
    std::string AdUnitId;
    int ErrorCode = 0;
    std::string ErrorMessage;
    AdReward Reward;
    double Revenue = 0;
};

/// The service that supplies and plays ads. Its callbacks and events arrive between frames.
class IAdMediation {
public:
    Event<const AdEvent&> Reported;

    virtual ~IAdMediation() = default;

    virtual void Initialize(const std::string& sdkKey, std::function<void(ConsentRules)> onInitialized) = 0;
    virtual void SetUserConsent(bool consented) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void ShowDebugger() = 0;
};

/// An ad that has no picture of its own, for which the game draws a placeholder.
class IAdPlayback {
public:
    Event<> Started;
    Event<> Ended;

    virtual ~IAdPlayback() = default;

    virtual float Duration() const = 0;
    virtual float SecondsLeft() const = 0;
    /// The player closes the ad before its end, and gets no reward.
    virtual void Dismiss() = 0;
};

} // namespace wardwell
