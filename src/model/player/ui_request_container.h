#pragma once

#include <vector>

#include "model/notifications/notification_sender.h"

namespace wardwell {

struct IConfig;
class INotificationCenterSender;

/// A stack of the configs that the model wants the interface to show.
class UIRequestContainer final : public NotificationSender {
public:
    explicit UIRequestContainer(INotificationCenterSender& notifications) : _notifications(notifications) {}

    void AddConfig(const IConfig* config);
    /// Takes the latest request off the stack, and fails when there is none.
    const IConfig* GetLastConfig();

private:
    INotificationCenterSender& _notifications;
    std::vector<const IConfig*> _uiConfigs;
};

} // namespace wardwell
