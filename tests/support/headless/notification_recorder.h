/*
 * Collects the notifications that a center delivers for one sender, in order of arrival, so that a
 * test can check them or just their names.
 */
#pragma once

#include <string>
#include <vector>

#include "model/notifications/notification_interfaces.h"

namespace wardwell {

/// Keeps what is delivered for one sender while it lives.
class NotificationRecorder final : public INotificationListener {
public:
    std::vector<NotificationPtr> Received;

    NotificationRecorder(INotificationCenterListener& center, const NotificationSender& sender) {
        // Listening begins here, so nothing delivered earlier is in the list.
        center.AddListener(sender.SenderId(), *this);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& notification : Received) names.emplace_back(notification->Name());
        return names;
    }

    void OnNotification(NotificationSenderId, const INotificationContainer& container) override {
        // Each delivery is added to those before; nothing here empties the list.
        Received.insert(Received.end(), container.List().begin(), container.List().end());
    }
};

} // namespace wardwell
