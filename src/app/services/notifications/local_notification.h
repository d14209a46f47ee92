#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/time_source.h"

namespace wardwell {

enum class LocalNotificationsChannel { General, Silent };

/// A reminder for a player who is away.
struct LocalNotification {
    /// The platform's, once it is scheduled.
    std::int32_t Id = 0;
    std::string Title;
    std::string Message;
    bool CanSkip = false;
    std::chrono::milliseconds TimeFromNow{0};
    LocalTime ScheduledTime;
    LocalNotificationsChannel Channel = LocalNotificationsChannel::General;
};

} // namespace wardwell
