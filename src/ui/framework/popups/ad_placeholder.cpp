/*
 * Shows how much of a running ad is left and passes the player's wish to leave on to it.
 * SetContent stores the ad, and each Update then redraws the countdown.
 */
#include "ui/framework/popups/ad_placeholder.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/templates/template_fields.h"
#include "platform/vendor/ad_mediation.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/time_displays.h"

namespace wardwell {

void UIAdPlaceholder::Read(FieldReader& read) {
    read("countdown", _countdown)("closeButton", _closeButton);
}

void UIAdPlaceholder::SetContent(IAdPlayback& ad) {
    _ad = &ad;
    _closeButton->OnClick = [&ad] { ad.Dismiss(); };
    ShowCountdown();
}

void UIAdPlaceholder::Update() {
    if (!_ad) return;
    ShowCountdown();
    if (_input.BackPressed()) _ad->Dismiss();
}

void UIAdPlaceholder::ShowCountdown() {
    const float left = _ad->SecondsLeft();
    // Seconds round up: with 4.5 of 6 left the text reads 5 and the progress is 0.25.
    _countdown->SetContent(std::to_string(std::lround(std::ceil(left))), 1 - left / _ad->Duration());
}

} // namespace wardwell
