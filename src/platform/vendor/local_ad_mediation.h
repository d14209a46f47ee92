#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "platform/time_source.h"
#include "platform/vendor/ad_mediation.h"

namespace wardwell {

class DeferredCalls;

/// Stands in for the ad service: an ad loads after a moment, and is five seconds of the game's own placeholder.
class LocalAdMediation final : public IAdMediation, public IAdPlayback {
public:
    static constexpr std::chrono::milliseconds LoadTime{500};
    static constexpr std::chrono::seconds AdLength{5};

    /// How the next calls turn out. Only tests change it.
    struct Script {
        /// No data leaves the machine, so there is nothing to consent to.
        ConsentRules Consent = ConsentRules::DoNotApply;
        bool FailToLoad = false;
        bool FailToDisplay = false;
    };

    LocalAdMediation(DeferredCalls& calls, const ITimeSource& time) : _calls(calls), _playTime(time) {}

    void Initialize(const std::string& sdkKey, std::function<void(ConsentRules)> onInitialized) override;
    void SetUserConsent(bool consented) override { _userConsent = consented; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void ShowDebugger() override;

    float Duration() const override;
    float SecondsLeft() const override;
    void Dismiss() override;

    Script& Scripted() { return _script; }
    /// Drops the loaded ads, as when they expire.
    void Expire();
    bool IsShowing() const { return _showing.has_value(); }
    std::optional<bool> UserConsent() const { return _userConsent; }

private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        State Status = State::Empty;
        std::string AdUnitId;
    };

    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    void Begin(AdFormat format);
    void End(bool watched);
    void Report(AdEvent::Kind kind, AdFormat format, std::string error = {});

    DeferredCalls& _calls;
    Script _script;
    std::array<Slot, 2> _slots;
    std::optional<AdFormat> _showing;
    /// Tells the timer of a dismissed ad from that of the next one.
    int _showCount = 0;
    Stopwatch _playTime;
    std::optional<bool> _userConsent;
    bool _doNotSell = false;
};

} // namespace wardwell
