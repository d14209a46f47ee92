#pragma once

#include <cstdint>

#include "base/big_integer.h"
#include "model/notifications/notification_interfaces.h"

namespace wardwell {

class IConfigManager;

/// An observer that is registered for as long as it lives. Put one around a script to learn what the script did.
class ScopedNotificationObserver : public INotificationObserverTarget {
public:
    ~ScopedNotificationObserver() override { _center.RemoveObserver(*this); }

protected:
    explicit ScopedNotificationObserver(INotificationObserver& center) : _center(center) { _center.AddObserver(*this); }

private:
    INotificationObserver& _center;
};

/// Remembers the last unit born.
class NotificationObserverBornUnit final : public ScopedNotificationObserver {
public:
    explicit NotificationObserverBornUnit(INotificationObserver& center) : ScopedNotificationObserver(center) {}

    /// -1 while none was born.
    std::int64_t UnitId() const { return _unitId; }
    void OnNotification(const NotificationSender& sender, const INotification& notification) override;

private:
    std::int64_t _unitId = -1;
};

/// Remembers the wallet's last change.
class NotificationObserverMoneyChange final : public ScopedNotificationObserver {
public:
    NotificationObserverMoneyChange(INotificationObserver& center, const IConfigManager& configManager)
        : ScopedNotificationObserver(center), _configManager(configManager) {}

    const BigInteger& Amount() const { return _amount; }
    bool IsHard() const { return _isHard; }
    void OnNotification(const NotificationSender& sender, const INotification& notification) override;

private:
    const IConfigManager& _configManager;
    BigInteger _amount;
    bool _isHard = false;
};

} // namespace wardwell
