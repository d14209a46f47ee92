#pragma once

#include <string_view>

#include "ui/framework/window_base.h"

namespace wardwell {

class IconElement;
class MoneyShortener;
class UIButtonUniversalOffer;
class UIPriceObject;
class UISimpleButton;
class UIWindowsManager;
struct ShopOfferConfig;

/// Proposes the pack of hard currency that covers a shortfall.
class UIPopupLackGold final : public UIWindowBase {
public:
    UIPopupLackGold(const MoneyShortener& moneyShortener, UIWindowsManager& windows)
        : _moneyShortener(moneyShortener), _windows(windows) {}

    void Read(FieldReader& read) override;
    /// Fails unless the offer's first view is that of a pack.
    void SetContent(const ShopOfferConfig& offer, std::string_view cabinetAnalyticKey);

private:
    void Awake() override;
    void BeforeClose() override;

    const MoneyShortener& _moneyShortener;
    UIWindowsManager& _windows;
    Handle<UIButtonUniversalOffer> _offerButton;
    Handle<UISimpleButton> _closeButton;
    Handle<IconElement> _offerImage;
    Handle<UIPriceObject> _priceObject;
    /// On the button, one in place of the other.
    Handle<SceneObject> _coinPrice, _freeCaption;
};

} // namespace wardwell
