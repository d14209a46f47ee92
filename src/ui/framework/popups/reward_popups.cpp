/*
 * Fills the popups that show money already received. The base binds two buttons and wires them in
 * Awake, while each derived Read binds its own parts and passes the reader on to the base. The
 * SetContent methods only display what they are given and change no balance.
 */
#include "ui/framework/popups/reward_popups.h"

#include "app/services/formatting/money_shortener.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/price_object.h"

namespace wardwell {

void RewardPopup::Read(FieldReader& read) {
    read("closeButton", _closeButton)("okButton", _okButton);
}

void RewardPopup::Awake() {
    // A derived class that overrides Awake would lose this wiring, and could not call this private
    // version to get it back.
    _closeButton->OnClick = _okButton->OnClick = [this] { Close(); };
}

void UIPopupHardCurrencyRewardScript::Read(FieldReader& read) {
    RewardPopup::Read(read("amountText", _amountText)("moneyImage", _moneyImage));
}

void UIPopupHardCurrencyRewardScript::SetContent(const BigInteger& amount, const Sprite* iconSprite) {
    // The amount goes through ToString and not through a shortener, unlike the compensation
    // popup's.
    _amountText->SetText(amount.ToString());
    if (iconSprite) _moneyImage->SetSprite(iconSprite);
}

void UIPopupCurrencyReward::Read(FieldReader& read) {
    RewardPopup::Read(read("rewardPriceObject", _rewardPriceObject)("rewardImage", _rewardImage));
}

void UIPopupCurrencyReward::SetContent(const PricePair& pricePair, const Sprite* iconSprite, bool useX) {
    _rewardPriceObject->SetContent(pricePair, useX);
    if (iconSprite) _rewardImage->SetSprite(iconSprite);
}

void UIPopupCompensation::Read(FieldReader& read) {
    RewardPopup::Read(read("softCurrencyObject", _softCurrencyObject)("hardCurrencyObject", _hardCurrencyObject));
    read("softCurrencyAmount", _softCurrencyAmount)("hardCurrencyAmount", _hardCurrencyAmount);
}

void UIPopupCompensation::SetContent(const BigInteger& currencyAmount, bool isHardCurrency) {
    // Exactly one of the two objects is left active, and only its label gets the amount. With
    // isHardCurrency false, the soft object shows and the hard label keeps its old text.
    _hardCurrencyObject->SetActive(isHardCurrency);
    _softCurrencyObject->SetActive(!isHardCurrency);
    (isHardCurrency ? _hardCurrencyAmount : _softCurrencyAmount)->SetText(_moneyShortener.Shorten(currencyAmount));
}

} // namespace wardwell
