#pragma once

#include <cstdint>

namespace wardwell {

/// Names a sender. Unlike an address it is never reused, so a new object cannot inherit a dead one's listeners.
enum class NotificationSenderId : std::uint64_t { None = 0 };

/// The base of every model object that posts notifications and can be listened to.
class NotificationSender {
public:
    NotificationSender(const NotificationSender&) = delete;
    NotificationSender& operator=(const NotificationSender&) = delete;
    virtual ~NotificationSender() = default;

    NotificationSenderId SenderId() const { return _senderId; }

protected:
    NotificationSender() = default;

private:
    static inline std::uint64_t _lastId = 0;
    NotificationSenderId _senderId{++_lastId};
};

} // namespace wardwell
