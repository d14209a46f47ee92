/*
 * Runs the pharmacy window as a small state machine over the miner entity and the clock.
 * RefreshContent loads the offer and fills the fixed texts and prices, then RefreshMode works out
 * whether to sell, wait or pay out. ApplyMode switches the panels when that answer changes, while
 * the two timers are rewritten at each refresh of a running miner. Update, the take button and the
 * buy button's callback lead back to RefreshMode.
 */
#include "ui/windows/facilities/ui_window_pharmacy.h"

#include <utility>

#include "base/log.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/clock/tickable.h"
#include "model/player/miner_entity.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/price_object.h"
#include "ui/elements/display/time_displays.h"
#include "ui/elements/ui_lib.h"
#include "ui/windows/cabinet/optional_text.h"

namespace wardwell {

void UIWindowPharmacy::Read(FieldReader& read) {
    read("closeButton", _closeButton)("productName", _productName)("productDescription", _productDescription);
    read("awardPanel", _awardPanel)("timedReward", _timedReward);
    read("buyButtons", _buyButtons)("buyButton", _buyButton)("oldPrice", _oldPrice);
    read("takeButtons", _takeButtons)("takeButton", _takeButton);
    read("nextClaimPanel", _nextClaimPanel)("nextRewardTimer", _nextRewardTimer);
    read("warningMessage", _warningMessage)("remainingTimer", _remainingTimer);
}

void UIWindowPharmacy::Awake() {
    _closeButton->OnClick = [this] { Close(); };
    _takeButton->OnClick = [this] {
        // The run may have ended since the last look at the clock.
        if (_miner.IsRunning(_clock.NowTicks())) _commandHandler.MinerTakeReward();
        // Runs even when no command was sent, so a run that has ended turns the window back to
        // selling.
        RefreshMode();
    };
}

// Each missing piece of the offer ends the method before the mode is set. Update then stays idle
// if no earlier call succeeded, which matters because ApplyMode reads the reward.
void UIWindowPharmacy::RefreshContent() {
    const auto* offer = _configManager.HudConstant().MinerOfferIdRef();
    if (!offer) return CloseWithError("No miner offer set");
    _reward = offer->TryGetReward<ShopOfferRewardMinerConfig>();
    if (!_reward) return CloseWithError("No correct reward set");
    const auto* oldPrice = offer->TryGetComponent<ShopOfferComponentOldPriceConfig>();
    if (!oldPrice) return CloseWithError("No old price set");

    _productName->SetText(TextOrEmpty(_reward->DaysTitleRef()));
    _productDescription->SetText(TextOrEmpty(_reward->DescriptionRef()));
    // In the currency of the price, which the template cannot know.
    if (const auto* price = offer->Price.As<ShopOfferPriceMoneyConfig>(); price && price->MoneyIdRef())
        _oldPrice->SetContent(*price->MoneyIdRef(), oldPrice->Amount());
    else
        _oldPrice->SetContent(oldPrice->Amount().ToString());
    // The callback looks at the miner again, so a purchase that starts a run moves the window out
    // of the buy mode.
    _buyButton->SetContent(*offer, [this] { RefreshMode(); });
    RefreshMode();
}

void UIWindowPharmacy::Update() {
    // Polling is needed because a mode can change through the passing of time alone. It is limited
    // to the frames that IsFrame30 picks.
    if (_mode != Mode::NotSet && UILib::IsFrame30(Time())) RefreshMode();
}

void UIWindowPharmacy::CloseWithError(std::string_view message) {
    Log::Error(message);
    Close();
}

void UIWindowPharmacy::RefreshMode() {
    const auto now = _clock.NowTicks();
    // The run is checked first, since the time to the next reward matters only while one is
    // active. If the last reward was 20 hours ago, 4 hours remain and the mode is Waiting; at 25
    // hours the difference is negative and the mode is TakeReward.
    const auto mode = !_miner.IsRunning(now)            ? Mode::Buy
                      : TimeToNextReward().count() <= 0 ? Mode::TakeReward
                                                        : Mode::Waiting;
    // The new mode is stored before the comparison, so ApplyMode already reads it. The first call
    // starts from NotSet and therefore applies its mode whatever it is.
    if (std::exchange(_mode, mode) != mode) ApplyMode();
    // Without a run there is nothing to count down.
    if (_mode == Mode::Buy) return;
    _nextRewardTimer->SetContent(TimeToNextReward());
    _remainingTimer->SetContent(std::chrono::milliseconds(_miner.FinishAt() - now));
}

void UIWindowPharmacy::ApplyMode() {
    _buyButtons->SetActive(_mode == Mode::Buy);
    _takeButtons->SetActive(_mode == Mode::TakeReward);
    _nextClaimPanel->SetActive(_mode == Mode::Waiting);
    _awardPanel->SetActive(_mode != Mode::Waiting);
    // While a dose is awaited the warning stays as the last mode left it.
    if (_mode != Mode::Waiting) _warningMessage->SetActive(_mode == Mode::TakeReward);

    const auto& perDay = _reward->RewardMoneyPerDay;
    // The sale shows the sum of the whole run, the other modes a single day. At 50 a day for 30
    // days that is 1500 when buying and 50 afterwards.
    const int days = _mode == Mode::Buy ? _reward->Days : 1;
    _timedReward->SetContent(_configManager.MoneyTable().At(perDay.MoneyId), perDay.Amount() * days);
}

// One day after the last reward time, minus now. Zero or less means the reward is due.
std::chrono::milliseconds UIWindowPharmacy::TimeToNextReward() const {
    return std::chrono::milliseconds(AddTicks(_miner.RewardAt(), TicksPerDay) - _clock.NowTicks());
}

} // namespace wardwell
