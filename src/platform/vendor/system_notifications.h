#pragma once

#include <optional>
#include <string>

#include "platform/time_source.h"

namespace wardwell {

enum class ChannelImportance { Low = 2, Default = 3 };

/// A group of notifications that the player can silence as one.
struct ChannelConfig {
    std::string Id;
    std::string Name;
    std::string Description;
    ChannelImportance Importance = ChannelImportance::Default;
};

struct SystemNotification {
    std::string Title;
    std::string Text;
    LocalTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Handed back when the player opens the app through the notification.
    std::string IntentData;
};

/// The device's service for reminders that appear while the app is away.
class ISystemNotifications {
public:
    virtual ~ISystemNotifications() = default;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const ChannelConfig& channel) = 0;
    /// Returns the notification's id.
    virtual int Schedule(const SystemNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    /// The intent data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LaunchIntentData() const = 0;
};

} // namespace wardwell
