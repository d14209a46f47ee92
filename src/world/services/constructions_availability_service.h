#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "base/event.h"

namespace wardwell {

class ConstructionChecker;
class UserEntity;

/// Counts what can be built now, for the indicators that send the player there.
class ConstructionsAvailabilityService {
public:
    /// Carries the constructions and the relocation together.
    Event<int> OnAvailableConstructionsCountChanged;

    ConstructionsAvailabilityService(const UserEntity& user, const ConstructionChecker& checker,
                                     INotificationListenerFactory& listeners)
        : _user(user), _checker(checker), _walletListener(listeners.Create()), _buildingListener(listeners.Create()) {}

    void Start();
    void Dispose() { OnAvailableConstructionsCountChanged.Clear(); }

    int AvailableConstructionsCount() const { return _availableConstructionsCount; }
    /// 1 when everything is built and the next location is within reach, otherwise 0.
    int AvailableRelocate() const { return _availableRelocate; }

private:
    void Recount();

    const UserEntity& _user;
    const ConstructionChecker& _checker;
    std::unique_ptr<NotificationListener> _walletListener;
    std::unique_ptr<NotificationListener> _buildingListener;
    int _availableConstructionsCount = 0;
    int _availableRelocate = 0;
};

} // namespace wardwell
