/*
 * Opens the reception's window on a tap, and looks for a boost matching its room type when the
 * effect container reports a change.
 */
#include "world/views/rooms/reception_view.h"

#include "model/notifications/notifications.h"
#include "world/views/room_windows.h"
#include "world/views/rooms/boost_effect.h"

namespace wardwell {

void ReceptionView::InitWithEntity(ReceptionEntity&) {
    _effectContainerListener->StartListen(&_effects, [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) UpdateVfx();
    });
}

void ReceptionView::OnEntityClicked() {
    _windows.ShowWindowReception(Entity());
}

void ReceptionView::UpdateVfx() {
    const auto* vfx = FindBoostVfx<EffectRoomVfxConfig>(_effects, [this](const auto& candidate) {
        return candidate.RoomTypeIdRef() == Entity()->Config().RoomTypeIdRef();
    });
    // Stores the new config while comparing the old one, so news that leaves the boost unchanged
    // does not restart it.
    if (std::exchange(_boostVfxConfig, vfx) != vfx) ShowBoostVfx(_boostVfxView, vfx, _instantiator, Object());
}

} // namespace wardwell
