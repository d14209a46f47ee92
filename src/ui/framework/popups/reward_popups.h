#pragma once

#include "model/wallet/price_pair.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class Label;
class MoneyShortener;
class Picture;
class Sprite;
class UIPriceObject;
class UISimpleButton;

/// Shows what the player has received already, so both its buttons only close it.
class RewardPopup : public UIWindowBase {
public:
    void Read(FieldReader& read) override;

private:
    void Awake() override;

    Handle<UISimpleButton> _closeButton, _okButton;
};

/// A pack of hard currency, with its amount in full.
class UIPopupHardCurrencyRewardScript final : public RewardPopup {
public:
    void Read(FieldReader& read) override;
    /// Without an icon the template's stays.
    void SetContent(const BigInteger& amount, const Sprite* iconSprite);

private:
    Handle<Label> _amountText;
    Handle<Picture> _moneyImage;
};

/// A pack of soft currency.
class UIPopupCurrencyReward final : public RewardPopup {
public:
    void Read(FieldReader& read) override;
    /// Without an icon the template's stays.
    void SetContent(const PricePair& pricePair, const Sprite* iconSprite, bool useX);

private:
    Handle<UIPriceObject> _rewardPriceObject;
    Handle<Picture> _rewardImage;
};

/// The money of a coupon.
class UIPopupCompensation final : public RewardPopup {
public:
    explicit UIPopupCompensation(const MoneyShortener& moneyShortener) : _moneyShortener(moneyShortener) {}

    void Read(FieldReader& read) override;
    void SetContent(const BigInteger& currencyAmount, bool isHardCurrency);

private:
    const MoneyShortener& _moneyShortener;
    Handle<SceneObject> _softCurrencyObject, _hardCurrencyObject;
    Handle<Label> _softCurrencyAmount, _hardCurrencyAmount;
};

} // namespace wardwell
