/*
 * Merges the news of the rooms and of their cabinets into one event, and rebuilds the cabinet
 * listeners on relevant room news before that event goes out.
 */
#include "world/views/units/curability_watch.h"

#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/illness_helper.h"

namespace wardwell {

CurabilityWatch::CurabilityWatch(const RoomContainer& rooms, INotificationListenerFactory& listenerFactory)
    : _rooms(rooms), _listenerFactory(listenerFactory) {
    _roomsListener = listenerFactory.CreateAndListen(&rooms, [this](const INotificationContainer& news) {
        if (!IllnessHelper::MayChangeCurability(news)) return;
        ListenToCabinets();
        OnChanged.Invoke();
    });
    // Covers the cabinets that stand already, which would otherwise go unheard until the rooms
    // send relevant news.
    ListenToCabinets();
}

void CurabilityWatch::ListenToCabinets() {
    // Without this, a rebuild would add a second listener to a cabinet heard before.
    _cabinetListeners.clear();
    for (const auto& cabinet : _rooms.RoomsOf<CabinetEntity>())
        _cabinetListeners.push_back(
            _listenerFactory.CreateAndListen(cabinet.get(), [this](const INotificationContainer& news) {
                if (IllnessHelper::MayChangeCurability(news)) OnChanged.Invoke();
            }));
}

} // namespace wardwell
