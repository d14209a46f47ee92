/*
 * Plays the part of an ad service with timers alone. Each format has a slot that goes from empty
 * through loading to ready, and `Show` empties it again; one ad at a time can be showing, from
 * `Begin` to `End`. Results reach listeners from calls posted to `DeferredCalls`, not from inside
 * `Load`, `Show` or `Dismiss`.
 */
#include "platform/vendor/local_ad_mediation.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "platform/deferred_calls.h"

namespace wardwell {

void LocalAdMediation::Initialize(const std::string& /*sdkKey*/, std::function<void(ConsentRules)> onInitialized) {
    _calls.Post([this, onInitialized = std::move(onInitialized)] { onInitialized(_script.Consent); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // A slot that is loading or ready ignores the request and reports nothing.
    if (SlotOf(format).Status != State::Empty) return;
    SlotOf(format) = {State::Loading, adUnitId};
    const auto finish = [this, format] {
        SlotOf(format).Status = _script.FailToLoad ? State::Empty : State::Ready;
        if (_script.FailToLoad)
            Report(AdEvent::Kind::LoadFailed, format, "No ad is on offer");
        else
            Report(AdEvent::Kind::Loaded, format);
    };
    _calls.Post(finish, LoadTime);
}

bool LocalAdMediation::IsReady(AdFormat format) const {
    return _slots[static_cast<std::size_t>(format)].Status == State::Ready;
}

void LocalAdMediation::Show(AdFormat format) {
    const bool wasReady = IsReady(format);
    // Emptied at once, not in the posted call, so a second `Show` right after the first finds no
    // ad and reports `DisplayFailed`. The ad is used up even if displaying it fails.
    if (wasReady) SlotOf(format).Status = State::Empty;
    _calls.Post([this, format, wasReady] {
        if (!wasReady || _showing || _script.FailToDisplay)
            Report(AdEvent::Kind::DisplayFailed, format, "The ad cannot be displayed");
        else
            Begin(format);
    });
}

void LocalAdMediation::ShowDebugger() {
    const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
    Log::Warning(
        Format("[Ads] Local stand-in. Rewarded ready: {0}; interstitial ready: {1}; consent: {2}; do not sell: {3}",
               yesNo(IsReady(AdFormat::Rewarded)), yesNo(IsReady(AdFormat::Interstitial)),
               _userConsent ? yesNo(*_userConsent) : "not asked", yesNo(_doNotSell)));
}

float LocalAdMediation::Duration() const {
    return std::chrono::duration<float>(AdLength).count();
}

float LocalAdMediation::SecondsLeft() const {
    // The timer's call may run a little after the ad's end, so 5.02 s played must give 0, not a
    // negative time.
    return _showing ? std::max(0.0f, Duration() - static_cast<float>(_playTime.ElapsedSeconds())) : 0;
}

void LocalAdMediation::Dismiss() {
    // The count ties the request to the ad of this moment; if another has begun by the time it
    // runs, that one plays on.
    _calls.Post([this, show = _showCount] {
        if (show == _showCount) End(false);
    });
}

void LocalAdMediation::Expire() {
    // Slots still loading are left alone, and their pending call settles them later.
    for (auto& slot : _slots)
        if (slot.Status == State::Ready) slot.Status = State::Empty;
}

void LocalAdMediation::Begin(AdFormat format) {
    _showing = format;
    _playTime.Restart();
    // If ad 1 is dismissed after 2 s and ad 2 begins at 3 s, the timer of ad 1 fires at 5 s with 1
    // while the count is 2, and does nothing.
    const auto finish = [this, show = ++_showCount] {
        if (show == _showCount) End(true);
    };
    // Posted before listeners are told, so the ad still ends if one of them throws.
    _calls.Post(finish, AdLength);
    Report(AdEvent::Kind::Displayed, format);
    Started.Invoke();
}

void LocalAdMediation::End(bool watched) {
    if (!_showing) return;
    // Cleared before the listeners run, so they see no ad showing and a repeated `End` returns
    // early.
    const auto format = *std::exchange(_showing, std::nullopt);
    // Guarded so that a failing listener cannot keep the revenue and reward below from being
    // reported.
    _calls.RunGuarded([this] { Ended.Invoke(); });
    if (watched) Report(AdEvent::Kind::RevenuePaid, format);
    if (watched && format == AdFormat::Rewarded) Report(AdEvent::Kind::RewardReceived, format);
    Report(AdEvent::Kind::Hidden, format);
}

void LocalAdMediation::Report(AdEvent::Kind kind, AdFormat format, std::string error) {
    AdEvent event;
    event.What = kind;
    event.Format = format;
    // `Show` changes only the slot's status, so the id is still there after the slot was emptied.
    event.AdUnitId = SlotOf(format).AdUnitId;
    event.ErrorCode = error.empty() ? 0 : -1;
    event.ErrorMessage = std::move(error);
    if (kind == AdEvent::Kind::RewardReceived) event.Reward = {"reward", 1};
    // A listener that fails on one event must still hear the next, or a watched ad would go unrewarded.
    _calls.RunGuarded([&] { Reported.Invoke(event); });
}

} // namespace wardwell
