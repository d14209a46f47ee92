#pragma once

#include <functional>
#include <memory>

#include "model/notifications/notification_interfaces.h"
#include "model/notifications/notification_sender.h"

namespace wardwell {

/// Hands one model object's batches of notifications to a callback, until it is stopped or destroyed.
/// The callback may do either.
class NotificationListener final : public INotificationListener {
public:
    using Callback = std::function<void(const INotificationContainer&)>;

    explicit NotificationListener(INotificationCenterListener& notificationCenterListener)
        : _center(notificationCenterListener) {}
    ~NotificationListener() override { StopListen(); }

    /// A null target is never heard from.
    void StartListen(const NotificationSender* target, Callback callback);
    void StopListen();
    void Dispose() { StopListen(); }
    void OnNotification(NotificationSenderId sender, const INotificationContainer& container) override;

private:
    INotificationCenterListener& _center;
    NotificationSenderId _target = NotificationSenderId::None;
    std::shared_ptr<const Callback> _callback;
};

/// The only way in which views and windows get a listener.
class INotificationListenerFactory {
public:
    virtual ~INotificationListenerFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<NotificationListener> Create() = 0;

    [[nodiscard]] std::unique_ptr<NotificationListener> CreateAndListen(const NotificationSender* target,
                                                                        NotificationListener::Callback callback);
    /// Switches a view's listener to another target, making the listener first if there is none.
    void ReuseAndListen(std::unique_ptr<NotificationListener>& listener, const NotificationSender* target,
                        NotificationListener::Callback callback);
};

/// Makes listeners on the model's notification center.
class NotificationListenerFactory final : public INotificationListenerFactory {
public:
    explicit NotificationListenerFactory(INotificationCenterListener& center) : _center(center) {}

    std::unique_ptr<NotificationListener> Create() override { return std::make_unique<NotificationListener>(_center); }

private:
    INotificationCenterListener& _center;
};

} // namespace wardwell
