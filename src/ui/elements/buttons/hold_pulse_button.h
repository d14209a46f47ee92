#pragma once

#include "ui/elements/buttons/button_base.h"

namespace wardwell {

/// How fast a held button repeats once it has been repeating for some time.
struct HoldThreshold {
    float SecondsToHold = 0;
    float PulsesPerSecond = 2;

    float SecondsToNextPulse() const { return 1 / PulsesPerSecond; }
    void Read(FieldReader& read);
};

/// Acts when it is pressed, and again and again while it is held. Its control is a `UIButton`.
class UIHoldPulseButton : public UIButtonBase {
public:
    using UIButtonBase::UIButtonBase;

    void Read(FieldReader& read) override;
    bool IsPressed() const { return _isPressed; }

protected:
    void Awake() override;

private:
    void OnDisable() override { Release(); }
    void Press();
    void Release();
    Routine Hold();
    const HoldThreshold& ThresholdAfter(float seconds) const;

    float _secondsBeforeFirstPulse = 0;
    /// Longest hold first.
    std::vector<HoldThreshold> _thresholds;
    RoutineHandle _hold;
    Subscriptions _subscriptions;
    bool _isPressed = false;
};

} // namespace wardwell
