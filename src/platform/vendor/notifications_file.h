#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/vendor/system_notifications.h"

namespace wardwell {

/// Stands in for the notification service: the current schedule is a JSON array in a file, and nothing ever fires.
class NotificationsFile final : public ISystemNotifications {
public:
    explicit NotificationsFile(std::filesystem::path file) : _file(std::move(file)) {}

    bool HasChannel(const std::string& id) const override { return _channels.contains(id); }
    void RegisterChannel(const ChannelConfig& channel) override { _channels[channel.Id] = channel; }
    int Schedule(const SystemNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<std::string> LaunchIntentData() const override { return std::nullopt; }

private:
    struct Entry {
        int Id;
        SystemNotification Notification;
        ChannelConfig Channel;
    };

    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, ChannelConfig> _channels;
    std::vector<Entry> _schedule;
    int _lastId = 0;
};

} // namespace wardwell
