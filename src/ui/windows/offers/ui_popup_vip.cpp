/*
 * Shows a visit and gives the close button and the ad one shared handler: a watched ad accepts,
 * anything else rejects, and then the popup closes. ShowVisit must come first, since the handler
 * copies _visit.
 */
#include "ui/windows/offers/ui_popup_vip.h"

#include "config/economy/shop_configs.h"

namespace wardwell {

void UIPopupVip::SetContent(const std::string& offerId) {
    const auto& offer = FindOffer(offerId);
    const auto* view = offer.TryGetView<ShopOfferViewVipConfig>();
    if (!view) throw Error("ShopOffer " + offer.Key + " is expected to have ShopOfferViewVipConfig");
    ShowVisit(offer, *view);

    const auto answer = [popup = Handle(this), visit = _visit, &commands = _services.Commands](bool watchedAd) {
        if (watchedAd)
            visit.AcceptForAd(commands);
        else
            visit.Reject(commands);
        if (popup) popup->Close();
    };
    _closeButton->OnClick = [answer] { answer(false); };
    BindAdsButton(answer, "popup_vip");
    // The purchase has been sent by then, so closing needs no further answer.
    BindGoldButton("UIPopupVip", [this] { Close(); });
}

} // namespace wardwell
