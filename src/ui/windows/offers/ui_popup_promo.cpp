/*
 * Shows a visit offer and turns it down when it is closed unanswered with no ad pending.
 * SetContent draws the visit before it binds the buttons, because the handlers work from _visit. A
 * gold purchase or a watched ad ends in CloseAccepted, which sets _dontReject before closing so
 * that BeforeClose lets the offer be.
 */
#include "ui/windows/offers/ui_popup_promo.h"

#include "app/services/formatting/money_shortener.h"
#include "config/assets/localization_configs.h"
#include "config/economy/shop_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/services/analytics_service.h"
#include "ui/elements/buttons/price_buttons.h"

namespace wardwell {

void UIPopupPromo::Read(FieldReader& read) {
    VisitPopup::Read(read);
    read("header", _header)("vipView", _vipView)("epidemicView", _epidemicView)("mayorView", _mayorView);
}

void UIPopupPromo::SetContent(const std::string& offerId) {
    _closeButton->OnClick = [this] { Close(); };
    UpdateOfferInfo(FindOffer(offerId));
    BindButtons();
}

void UIPopupPromo::UpdateOfferInfo(const ShopOfferConfig& offer) {
    const auto* view = offer.TryGetView<IShopOfferViewVisitConfig>();
    if (!view)
        throw ArgumentError("ShopOffer " + offer.Key +
                            " is expected to have Vip, Mayor, Epidemic or X2Eternal View Config!");
    _header->SetText(view->OfferNameLocIdRef() ? view->OfferNameLocIdRef()->Text() : "");
    _vipView->SetActive(view->As<ShopOfferViewVipConfig>() != nullptr);
    _mayorView->SetActive(view->As<ShopOfferViewMayorConfig>() != nullptr);
    _epidemicView->SetActive(view->As<ShopOfferViewEpidemicConfig>() != nullptr);

    if (const auto drawn = ShowVisit(offer, *view))
        _analytics.SendEvent("popup_offer", {{"popup_type", "mayor"},
                                             {"grant_multiplier", drawn->Minutes},
                                             {"grant", _moneyShortener.Shorten(drawn->Reward.Amount)},
                                             {"action", "open"}});
}

void UIPopupPromo::BindButtons() {
    _dontReject = false;
    // Gold is not asked for once the player has bought the ads off.
    _goldButton->SetVisibility(!AreAdsFree());
    BindGoldButton("UIPopupPromo", [this] { CloseAccepted(); });

    // Holds the visit by value and the popup by handle, so a result that arrives after the popup
    // is gone still answers the right offer. A failed ad with the popup open rejects nothing,
    // which leaves the player free to try again.
    const auto onAdResult = [popup = Handle(this), visit = _visit, &commands = _services.Commands](bool success) {
        if (popup) popup->_awaitingAd = nullptr;
        if (success) visit.AcceptForAd(commands);
        if (success && popup && popup->_visit.Offer == visit.Offer) popup->CloseAccepted();
        if (!success && !popup) visit.Reject(commands);
    };
    _adsButton->SetVisibility(!_visit.View->AdsOfferId.empty());
    BindAdsButton(onAdResult, "popup_mayor");
    // Wraps the handler that is on the button after BindAdsButton, so it must follow that call.
    // The offer is marked before playing, or a result delivered at once would be overwritten by
    // the mark.
    _adsButton->OnClick = [this, playAd = _adsButton->OnClick] {
        _awaitingAd = _visit.Offer;
        playAd();
    };
}

void UIPopupPromo::CloseAccepted() {
    _dontReject = true;
    Close();
}

void UIPopupPromo::BeforeClose() {
    // Rejecting during a pending ad could answer the offer twice, here and again from the ad's
    // result.
    if (!_dontReject && _visit.Offer && _visit.Offer != _awaitingAd) _visit.Reject(_services.Commands);
}

} // namespace wardwell
