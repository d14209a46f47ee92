/*
 * Shows the income of the time away and connects the two ways to enlarge it, an ad and a payment.
 * SetContent sets the texts, creates a controller for each button and fills the director panel.
 * The ad ends in a callback that grants the bonus on success and closes the window. The payment
 * goes through HandleTriple, which closes the window only if the player has enough.
 */
#include "ui/windows/welcome/welcome_window.h"

#include "app/services/formatting/time_span_shortener.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/windows/welcome/welcome_director.h"
#include "world/services/purchase_checker_service.h"

namespace wardwell {

void UIWindowWelcomeBonus::Read(FieldReader& read) {
    read("headerBlock", _headerBlock)("offlineTime", _offlineTime)("earned", _earned);
    read("doubleButton", _doubleButton)("tripleButton", _tripleButton)("director", _director);
}

void UIWindowWelcomeBonus::SetContent(std::chrono::milliseconds offlineTimeSpan, const PricePair& offlineIncome,
                                      std::function<void()> closeCallback, std::function<void()> adButtonCallback,
                                      std::function<void()> payHardCallback,
                                      std::function<void(const BigInteger&)> noHardCallback, bool adsFree) {
    _closeCallbacks.push_back(OnClose.Subscribe(std::move(closeCallback)));
    _payHardCallback = std::move(payHardCallback);
    _noHardCallback = std::move(noHardCallback);
    _offlineTime->SetText(_timeSpanShortener.Shorten(offlineTimeSpan));
    _earned->SetContent(offlineIncome);
    _headerBlock->SetContent([this] { Close(); }, {}, {});

    // The ad can end after the window is gone, so the callback holds a handle to test and owns the
    // paying action itself.
    auto onAdEnded = [window = Handle<UIWindowWelcomeBonus>(this), pay = std::move(adButtonCallback)](bool success) {
        // Closing withdraws the offer.
        if (!window) return;
        if (success) pay();
        // Closing follows a failed ad too, which pays nothing.
        window->Close();
    };
    _adsController = _adsControllers.Create(*_doubleButton, std::move(onAdEnded), "welcome_bonus", adsFree);
    _priceController = _priceControllers.Create(*_tripleButton, [this] { HandleTriple(); });
    // The controller gets the address of the same price that HandleTriple checks, so the button
    // and the check agree.
    _priceController->SetData(&_configManager.Constant().TripleWelcomeBonusPrice);
    _director->SetContent(offlineTimeSpan);
}

void UIWindowWelcomeBonus::HandleTriple() {
    const auto& price = _configManager.Constant().TripleWelcomeBonusPrice;
    BigInteger shortfall;
    // Without enough money the window stays open and the button can be tried again: a price of 50
    // with 30 in hand reports 20.
    if (!_purchaseChecker.IsEnoughToBuy(price.MoneyId, price.Amount(), shortfall)) return _noHardCallback(shortfall);
    _payHardCallback();
    Close();
}

} // namespace wardwell
