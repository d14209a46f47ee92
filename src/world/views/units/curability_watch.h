#pragma once

#include <memory>
#include <vector>

#include "app/util/notification_listener.h"
#include "base/event.h"

namespace wardwell {

class RoomContainer;

/// Tells the signs over patients when what the hospital can cure may have changed, as the model reads the news of the
/// rooms and their cabinets. One for all patients, so that each cabinet has a single listener for them.
class CurabilityWatch {
public:
    Event<> OnChanged;

    CurabilityWatch(const RoomContainer& rooms, INotificationListenerFactory& listenerFactory);

private:
    void ListenToCabinets();

    const RoomContainer& _rooms;
    INotificationListenerFactory& _listenerFactory;
    std::unique_ptr<NotificationListener> _roomsListener;
    std::vector<std::unique_ptr<NotificationListener>> _cabinetListeners;
};

} // namespace wardwell
