#pragma once

#include <optional>
#include <string>

#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

class IConfigManager;
class ILocationEntityDecoder;
class INotificationCenterSender;
struct LocationConfig;

/// What keeps a hospital from being built in a location, in words; nothing for a location that can be played.
std::optional<std::string> WhatLocationLacks(const LocationConfig& config, const IConfigManager& configs);

/// Where the hospital stands, and the skills that the place grants.
class LocationEntity final : public IEncodable, public UniformSkillSource, public NotificationSender {
public:
    LocationEntity(INotificationCenterSender& notifications, const IConfigManager& configManager)
        : _notifications(notifications), _configManager(configManager) {}

    /// Null until a bonus sets the first location.
    const LocationConfig* Config() const { return _config; }
    /// An ArgumentError, and no change, for a location that cannot be played.
    void SetLocation(const LocationConfig& config);

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const ILocationEntityDecoder& decoder);

    BigInteger GetRawSumSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawMultiplierSkillGlobal(std::string_view skillId) const override;

private:
    INotificationCenterSender& _notifications;
    const IConfigManager& _configManager;
    const LocationConfig* _config = nullptr;
};

} // namespace wardwell
