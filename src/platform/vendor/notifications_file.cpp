/*
 * Keeps the schedule in memory and rewrites the whole file after every change to it. A reminder
 * needs a channel that was registered beforehand. The file is output only, as the class never
 * reads it back.
 */
#include "platform/vendor/notifications_file.h"

#include "base/error.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"

namespace wardwell {

// The channel is checked before anything changes, so a refused call uses up no id. Ids start at 1
// and keep counting after CancelAll: two reminders, a cancel and another reminder give 1, 2 and 3.
int NotificationsFile::Schedule(const SystemNotification& notification, const std::string& channelId) {
    if (!HasChannel(channelId)) throw ArgumentError(Format("There is no notification channel '{0}'", channelId));
    _schedule.push_back({++_lastId, notification, _channels.at(channelId)});
    Write();
    return _lastId;
}

void NotificationsFile::CancelAll() {
    _schedule.clear();
    Write();
}

void NotificationsFile::Write() const {
    auto entries = Json::array();
    for (const auto& [id, notification, channel] : _schedule) {
        entries.push_back({{"id", id},
                           {"channel", channel.Id},
                           {"importance", static_cast<int>(channel.Importance)},
                           {"fireTime", DateTimeText(notification.FireTime)},
                           {"title", notification.Title},
                           {"text", notification.Text},
                           {"smallIcon", notification.SmallIcon},
                           {"largeIcon", notification.LargeIcon},
                           {"intentData", notification.IntentData}});
    }
    // A reminder is not worth keeping the game from starting or saving.
    try {
        WriteFile(_file, WriteJson(entries, 2) + '\n');
    } catch (const IoError& error) {
        // The schedule in memory keeps the change, so the next write that succeeds carries it.
        Log::Warning(error.what());
    }
}

} // namespace wardwell
