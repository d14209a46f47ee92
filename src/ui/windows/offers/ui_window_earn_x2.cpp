/*
 * Offers an ad for a timed boost and shows the time left, the wait and the row of steps. Update
 * rebinds the button when the slot's first available offer changes, while the hook made in
 * SetContent reruns UpdateTimers. A watched ad buys the offer through the command handler, and the
 * display follows from the containers that UpdateTimers reads.
 */
#include "ui/windows/offers/ui_window_earn_x2.h"

#include "app/services/formatting/money_shortener.h"
#include "commands/actions/command_handler.h"
#include "config/constants/constant_config.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/effects/effect_container.h"
#include "model/offers/offers_service.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "ui/elements/display/time_displays.h"
#include "ui/windows/offers/ads_free.h"
#include "ui/windows/offers/ui_campaign_progress_block.h"

namespace wardwell {

void UIWindowEarnX2::Read(FieldReader& read) {
    read("closeButton", _closeButton)("remainingTime", _remainingTime)("campaignProgress", _campaignProgress);
    read("adsButton", _adsButton)("cooldownTimer", _cooldownTimer)("cooldownPanel", _cooldownPanel);
}

void UIWindowEarnX2::SetContent() {
    _hook = _hookFactory.Create([this] { UpdateTimers(); }, "UIWindowEarnX2 timer");
    _closeButton->OnClick = [this] { Close(); };
    _campaignProgress->SetFinalReward(
        _moneyShortener.Shorten(_configManager.EarnBonusConstants().DisplayFinalReward.Amount()));
    UpdateState();
    UpdateTimers();
}

void UIWindowEarnX2::Update() {
    // Comparing pointers keeps the ads controller from being rebuilt while the offer stays the
    // same.
    if (ChooseOffer() != _currentOffer) UpdateState();
}

const ShopOfferConfig* UIWindowEarnX2::ChooseOffer() const {
    const auto* entry = _offers.GetFirstAvailableOfferFromSlot(_configManager.EarnBonusConstants().ShopSlotIdRef());
    return entry ? &entry->Config : nullptr;
}

void UIWindowEarnX2::UpdateState() {
    _currentOffer = ChooseOffer();
    // Captures the command handler and the offer but not the window, so the result does not depend
    // on the window still being there. The offer is the one chosen at binding, even if the slot
    // changes later.
    const auto onAdResult = [&commandHandler = _commandHandler, offer = _currentOffer](bool success) {
        if (success && offer) commandHandler.BuyOffer(offer->Key);
    };
    _adsController =
        _adsControllers.Create(*_adsButton, onAdResult, "profit_multiplier", IsAdsFree(_currentOffer, _skills));
    _adsButton->SetInteractable(_currentOffer != nullptr);
}

void UIWindowEarnX2::UpdateTimers() {
    const auto& constants = _configManager.EarnBonusConstants();
    // Clamped at zero, so a past end, or the 0 used for a missing effect or timer, gives no time
    // left: with now at 5000, an end of 8000 gives 3000 ms and an end of 4000 gives 0.
    const auto timeUntil = [now = _clock.NowTicks()](std::int64_t end) {
        return std::chrono::milliseconds(std::max<std::int64_t>(end - now, 0));
    };
    const auto effect = _effects.Find(constants.DisplayTimerEffectId);
    _remainingTime->SetContent(timeUntil(effect ? effect->ExpiredAt() : 0));

    const auto wait = timeUntil(_timers.ExpiresAt(constants.DisplayWaitTimerId).value_or(0));
    const bool isWaiting = wait.count() > 0;
    _cooldownPanel->SetActive(isWaiting);
    _adsButton->SetVisibility(!isWaiting);
    if (isWaiting) _cooldownTimer->SetContent(wait);
    // During the wait the row is drawn from the constant, whatever the counter parameter holds.
    _campaignProgress->SetCurrentStep(isWaiting
                                          ? _configManager.Constant().DisplayBoostX2Count
                                          : _parameters.GetParameterValue(constants.DisplayCounterParameterIdRef()));
}

} // namespace wardwell
