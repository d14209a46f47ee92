#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/notifications/notification_sender.h"

namespace wardwell {

/// Something that happened to a model object.
class INotification {
public:
    virtual ~INotification() = default;
    virtual std::string_view Name() const = 0;
};

using NotificationPtr = std::shared_ptr<const INotification>;

/// What one sender posted since the last delivery. It is valid only during the call that hands it over.
class INotificationContainer {
public:
    virtual ~INotificationContainer() = default;
    /// In posting order.
    virtual const std::vector<NotificationPtr>& List() const = 0;
    virtual const INotification* First(std::string_view name) const = 0;

    template <class T>
    const T* First() const {
        return static_cast<const T*>(First(T::NotificationName));
    }
};

/// The base of listeners and observers. The center holds them weakly, so one may be destroyed at any moment.
class NotificationReceiver {
public:
    NotificationReceiver(const NotificationReceiver&) = delete;
    NotificationReceiver& operator=(const NotificationReceiver&) = delete;
    virtual ~NotificationReceiver() = default;

    /// A reference to the receiver that expires with it.
    template <class Receiver>
    static std::weak_ptr<Receiver> WeakReference(Receiver& receiver) {
        return std::shared_ptr<Receiver>(receiver._lifetime, &receiver);
    }

protected:
    NotificationReceiver() = default;

private:
    std::shared_ptr<void> _lifetime = std::make_shared<char>();
};

/// Receives the batches of the senders it is registered for, after each step of the model.
class INotificationListener : public NotificationReceiver {
public:
    virtual void OnNotification(NotificationSenderId sender, const INotificationContainer& container) = 0;
};

/// Hears every notification at the moment it is posted.
class INotificationObserverTarget : public NotificationReceiver {
public:
    virtual void OnNotification(const NotificationSender& sender, const INotification& notification) = 0;
};

/// The side of the notification center that entities post to.
class INotificationCenterSender {
public:
    virtual ~INotificationCenterSender() = default;
    /// Does nothing without a sender.
    virtual void AddNotification(const NotificationSender* sender, NotificationPtr notification) = 0;

    /// Posts a `T` made from the payload, or the shared instance of a `T` that has none.
    template <class T, class... Payload>
    void Post(const NotificationSender& sender, Payload&&... payload) {
        if constexpr (sizeof...(Payload) == 0)
            AddNotification(&sender, T::Instance());
        else
            AddNotification(&sender, std::make_shared<const T>(std::forward<Payload>(payload)...));
    }
};

/// The side of the notification center that views register with. The target `None` is ignored.
class INotificationCenterListener {
public:
    virtual ~INotificationCenterListener() = default;
    virtual void AddListener(NotificationSenderId target, INotificationListener& listener) = 0;
    virtual void RemoveListener(NotificationSenderId target, INotificationListener& listener) = 0;
};

/// The notification center as the game root sees it.
class INotificationCenter : public INotificationCenterSender, public INotificationCenterListener {
public:
    /// Delivers all waiting batches, and those that the listeners cause in turn.
    virtual void FireAll() = 0;
};

/// The side of the notification center that observers register with.
class INotificationObserver {
public:
    virtual ~INotificationObserver() = default;
    virtual void AddObserver(INotificationObserverTarget& target) = 0;
    virtual void RemoveObserver(INotificationObserverTarget& target) = 0;
};

} // namespace wardwell
