#pragma once

#include <set>

#include "model/notifications/notification_center.h"

namespace wardwell {

/// Knows who listens to the watched senders through it. Bind it, and then again the factories that should use it.
struct ListenerCensus final : INotificationCenterListener {
    explicit ListenerCensus(NotificationCenter& center) : Center(center) {}

    void AddListener(NotificationSenderId target, INotificationListener& listener) override {
        if (Watched.contains(target)) Listeners.insert(&listener);
        Center.AddListener(target, listener);
    }
    void RemoveListener(NotificationSenderId target, INotificationListener& listener) override {
        Listeners.erase(&listener);
        Center.RemoveListener(target, listener);
    }

    NotificationCenter& Center;
    std::set<NotificationSenderId> Watched;
    std::set<INotificationListener*> Listeners;
};

} // namespace wardwell
