/*
 * Clicks once when the button goes down, then repeats from a routine that checks every frame while
 * the button is held, at a rate picked from the thresholds by how long it has been repeating.
 * Press starts the routine, and Release, which also runs on disabling, stops it. Awake sorts the
 * thresholds, and the lookup relies on that order.
 */
#include "ui/elements/buttons/hold_pulse_button.h"

#include <algorithm>

#include "engine/templates/template_fields.h"

namespace wardwell {

void HoldThreshold::Read(FieldReader& read) {
    read("secondsToHold", SecondsToHold)("pulsesPerSecond", PulsesPerSecond);
}

void UIHoldPulseButton::Read(FieldReader& read) {
    UIButtonBase::Read(read("secondsBeforeFirstPulse", _secondsBeforeFirstPulse)("thresholds", _thresholds));
}

void UIHoldPulseButton::Awake() {
    const auto& button = Object().Require<UIButton>();
    _subscriptions.push_back(button.OnDown.Subscribe([this] { Press(); }));
    _subscriptions.push_back(button.OnUp.Subscribe([this] { Release(); }));
    std::ranges::sort(_thresholds, std::greater(), &HoldThreshold::SecondsToHold);
}

void UIHoldPulseButton::Press() {
    if (!IsInteractable()) return;
    _isPressed = true;
    Click();
    _hold.Stop();
    if (Running() && !_thresholds.empty()) _hold = StartRoutine(Hold());
}

void UIHoldPulseButton::Release() {
    _hold.Stop();
    _isPressed = false;
}

Routine UIHoldPulseButton::Hold() {
    for (float held = 0, lastPulse = 0; IsInteractable(); held += Time().Delta) {
        const float repeating = held - _secondsBeforeFirstPulse;
        // lastPulse starts at 0, so the first pulse has to pass both the initial wait and one
        // interval: with a wait of 0.2 s and 2 pulses per second it comes after 0.5 s.
        if (repeating > 0 && held - lastPulse > ThresholdAfter(repeating).SecondsToNextPulse()) {
            lastPulse = held;
            Click();
        }
        co_await EndOfFrame{};
    }
}

// The longest hold comes first, so the first match is the highest threshold passed, and the
// shortest one serves until any is passed. The list must not be empty, which Press checks.
const HoldThreshold& UIHoldPulseButton::ThresholdAfter(float seconds) const {
    const auto passed =
        std::ranges::find_if(_thresholds, [&](const auto& each) { return each.SecondsToHold < seconds; });
    return passed != _thresholds.end() ? *passed : _thresholds.back();
}

} // namespace wardwell
