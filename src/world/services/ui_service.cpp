/*
 * Passes the last requested config to the lack-of-gold popup when the request container notifies.
 */
#include "world/services/ui_service.h"

#include "commands/actions/offers/lack_of_gold_popup_opener.h"
#include "config/economy/shop_configs.h"
#include "model/player/ui_request_container.h"

namespace wardwell {

void UIService::Start() {
    _listener->StartListen(&_requests, [this](const INotificationContainer&) {
        // A config of another type becomes null here, and the popup call is still made.
        ShowLackOfGoldPopup(dynamic_cast<const ShopOfferConfig*>(_requests.GetLastConfig()));
    });
}

void UIService::ShowLackOfGoldPopup(const ShopOfferConfig* config) {
    _windows.ShowPopupLackOfGold(config);
}

} // namespace wardwell
