/*
 * Points at the config of the current building and announces a switch through the notification
 * center. The building's key is all that is saved.
 */
#pragma once

#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"

namespace wardwell {

class IBuildingEntityDecoder;
class IConfigManager;
class INotificationCenterSender;
struct BuildingConfig;

/// The building that houses the hospital.
class BuildingEntity final : public IEncodable, public NotificationSender {
public:
    BuildingEntity(INotificationCenterSender& notifications, const IConfigManager& configManager)
        : _notifications(notifications), _configManager(configManager) {}

    /// Null until a bonus sets the first building.
    const BuildingConfig* Config() const { return _config; }
    // Null is accepted and clears the building. The notification goes out even when the building
    // is the same as before.
    void SetBuilding(const BuildingConfig* config);

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IBuildingEntityDecoder& decoder);

private:
    INotificationCenterSender& _notifications;
    const IConfigManager& _configManager;
    // Not owned: the config has to stay alive for as long as it is the current building.
    const BuildingConfig* _config = nullptr;
};

} // namespace wardwell
