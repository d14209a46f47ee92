/*
 * Ties a listener on the request container to the popup opener: Start begins listening, and
 * Dispose disposes of the listener. ShowLackOfGoldPopup can also be called directly, without a
 * request.
 */
#pragma once

#include <memory>

#include "app/util/notification_listener.h"

namespace wardwell {

class ILackOfGoldPopupOpener;
class UIRequestContainer;
struct ShopOfferConfig;

/// Turns the model's requests for an interface into lack-of-gold popups.
class UIService {
public:
    UIService(ILackOfGoldPopupOpener& windows, UIRequestContainer& requests, INotificationListenerFactory& listeners)
        : _windows(windows), _requests(requests), _listener(listeners.Create()) {}

    void Start();
    void Dispose() { _listener->Dispose(); }

    // A null config is handed to the opener unchanged.
    void ShowLackOfGoldPopup(const ShopOfferConfig* config);

private:
    ILackOfGoldPopupOpener& _windows;
    UIRequestContainer& _requests;
    std::unique_ptr<NotificationListener> _listener;
};

} // namespace wardwell
