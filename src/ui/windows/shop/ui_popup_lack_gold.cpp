/*
 * Shows one offer as a way out of a shortage and tells the windows manager while it is on screen.
 * SetContent validates the offer, fills the widgets and raises LackOfGoldIsShown; BeforeClose
 * lowers it again.
 */
#include "ui/windows/shop/ui_popup_lack_gold.h"

#include "app/services/formatting/money_shortener.h"
#include "config/economy/shop_configs.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIPopupLackGold::Read(FieldReader& read) {
    read("offerButton", _offerButton)("closeButton", _closeButton)("offerImage", _offerImage)("priceObject",
                                                                                              _priceObject);
    read("coinPrice", _coinPrice)("freeCaption", _freeCaption);
}

void UIPopupLackGold::Awake() {
    _closeButton->OnClick = [this] { Close(); };
}

void UIPopupLackGold::SetContent(const ShopOfferConfig& offer, std::string_view cabinetAnalyticKey) {
    // Only the first view counts. An empty list and a first view of another type both end as null
    // and throw, before any widget has been changed.
    const auto& views = offer.View();
    const auto* pack = views.empty() ? nullptr : dynamic_cast<const ShopOfferViewHardConfig*>(views.front());
    if (!pack) throw InvalidCastError("invalid config data!");

    _offerButton->SetContent(
        offer, [this] { Close(); }, cabinetAnalyticKey);
    // Free means a money price of exactly 0. An amount of 50, or a price that is not in money,
    // shows the coin price instead.
    const auto* price = offer.Price.As<ShopOfferPriceMoneyConfig>();
    const bool isFree = price && price->Amount() == 0;
    _freeCaption->SetActive(isFree);
    _coinPrice->SetActive(!isFree);
    _offerImage->SetContent(offer.IconIdRef());
    _priceObject->SetContent(_moneyShortener.Shorten(pack->DisplayReward()));
    // Raised last, so a failure above does not leave the flag set for a popup that was never
    // filled.
    _windows.LackOfGoldIsShown = true;
}

void UIPopupLackGold::BeforeClose() {
    _windows.LackOfGoldIsShown = false;
}

} // namespace wardwell
