#pragma once

#include "ui/framework/window_base.h"

namespace wardwell {

class IAdPlayback;
class Input;
class UIRadialProgress;
class UISimpleButton;

/// Stands in for an ad's video: covers the game and counts down. The ads service closes it.
class UIAdPlaceholder final : public UIWindowBase {
public:
    explicit UIAdPlaceholder(const Input& input) : _input(input) {}

    void Read(FieldReader& read) override;
    bool ClosesOnBackKey() const override { return false; }
    /// The ad outlives the window.
    void SetContent(IAdPlayback& ad);

private:
    void Update() override;
    void ShowCountdown();

    const Input& _input;
    IAdPlayback* _ad = nullptr;
    Handle<UIRadialProgress> _countdown;
    Handle<UISimpleButton> _closeButton;
};

} // namespace wardwell
