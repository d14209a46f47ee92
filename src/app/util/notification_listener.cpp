/*
 * Ties a callback to one sender in the notification center, and lets factories create or retarget
 * such listeners. The stored target is what StopListen unregisters, so a listener must be stopped
 * before it listens again.
 */
#include "app/util/notification_listener.h"

#include <utility>

namespace wardwell {

void NotificationListener::StartListen(const NotificationSender* target, Callback callback) {
    _target = target ? target->SenderId() : NotificationSenderId::None;
    _callback = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    _center.AddListener(_target, *this);
}

void NotificationListener::StopListen() {
    // The target is reset as it is read, so a second stop, such as the destructor's, no longer
    // names the old sender.
    _center.RemoveListener(std::exchange(_target, NotificationSenderId::None), *this);
    _callback.reset();
}

void NotificationListener::OnNotification(NotificationSenderId, const INotificationContainer& container) {
    // The local copy keeps the function alive if the callback stops or destroys this listener
    // while it runs.
    if (const auto callback = _callback) (*callback)(container);
}

std::unique_ptr<NotificationListener> INotificationListenerFactory::CreateAndListen(
    const NotificationSender* target, NotificationListener::Callback callback) {
    auto listener = Create();
    listener->StartListen(target, std::move(callback));
    return listener;
}

void INotificationListenerFactory::ReuseAndListen(std::unique_ptr<NotificationListener>& listener,
                                                  const NotificationSender* target,
                                                  NotificationListener::Callback callback) {
    if (listener)
        listener->StopListen();
    else
        listener = Create();
    listener->StartListen(target, std::move(callback));
}

} // namespace wardwell
