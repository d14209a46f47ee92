#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/notifications/notification_interfaces.h"

namespace wardwell {

/// One sender's batch of notifications.
class NotificationContainer final : public INotificationContainer {
public:
    using INotificationContainer::First;

    const std::vector<NotificationPtr>& List() const override { return _list; }
    const INotification* First(std::string_view name) const override;
    void Add(NotificationPtr notification) { _list.push_back(std::move(notification)); }

    /// An empty container, recycled if there is one to recycle.
    static std::unique_ptr<NotificationContainer> Get();
    static void Free(std::unique_ptr<NotificationContainer> container);

private:
    static constexpr std::size_t CacheCapacity = 51;
    static std::deque<std::unique_ptr<NotificationContainer>>& Cache();

    std::vector<NotificationPtr> _list;
};

/// Carries news from the model to the presentation, which the model never calls itself.
class NotificationCenter final : public INotificationCenter, public INotificationObserver {
public:
    void FireAll() override;
    void AddNotification(const NotificationSender* sender, NotificationPtr notification) override;
    void AddListener(NotificationSenderId target, INotificationListener& listener) override;
    void RemoveListener(NotificationSenderId target, INotificationListener& listener) override;
    void AddObserver(INotificationObserverTarget& target) override;
    void RemoveObserver(INotificationObserverTarget& target) override;

private:
    struct Batch {
        NotificationSenderId Sender;
        std::unique_ptr<NotificationContainer> Container;
    };
    using Listeners = std::vector<std::weak_ptr<INotificationListener>>;

    void TellObservers(const NotificationSender& sender, const INotification& notification);
    NotificationContainer& BatchOf(NotificationSenderId sender);
    void Deliver(const Batch& batch);

    /// In the order in which the senders first posted. A step has few of them, so a search beats a map.
    std::vector<Batch> _notifications;
    std::vector<Batch> _sendingNotifications;
    std::unordered_map<NotificationSenderId, Listeners> _listeners;
    Listeners _sendingListeners;
    std::vector<std::weak_ptr<INotificationObserverTarget>> _observers;
    bool _firing = false;
};

} // namespace wardwell
