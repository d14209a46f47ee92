/*
 * Turns a quest's target into a place to go: a camera spot, a window or the building site. GoTo
 * tests the target against the kinds it knows and hands it to the matching helper; an unknown kind
 * matches none and leaves the window open. The helpers close the old window before they open a new
 * one, and several of them share GoToConstruction.
 */
#include "ui/windows/quests/quest_guide.h"

#include "config/quests/quest_configs.h"
#include "model/game/user_entity.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/construction_checker.h"
#include "ui/framework/windows_manager.h"
#include "world/camera/camera_service.h"

namespace wardwell {

void QuestGuide::GoTo(const QuestConfig& quest, UIWindowBase& from) const {
    if (const auto* view = quest.QuestTarget.As<QuestCameraTargetConfig>()) {
        from.Close();
        _camera.FocusCameraOnTarget(view->CameraTargetId, view->CameraZoom);
    }
    const auto* window = quest.QuestTarget.As<QuestWindowTargetConfig>();
    if (!window) return;

    const auto& target = window->WindowTargetType;
    if (const auto* cabinet = target.As<QuestWindowTargetCabinetConfig>())
        GoToCabinet(cabinet->TargetCabinetType, from);
    if (const auto* room = target.As<QuestWindowTargetRoomConfig>()) GoToRoom(room->TargetRoomType, from);
    if (const auto* page = target.As<QuestMarketingWindowTargetConfig>())
        GoToManagement(page->MarketingWindowType, from);
    // The target is tested first, because GoToConstruction closes all windows even when it finds
    // nothing to build. The move hint is shown when it returns false.
    if (target.As<QuestWindowTargetMoveToConfig>() && !GoToConstruction()) _windows.ShowMoveToElement();
}

void QuestGuide::GoToCabinet(std::string_view cabinetTypeId, UIWindowBase& from) const {
    if (const auto cabinet = _rooms.TryFindCabinetByCabinetType(cabinetTypeId)) {
        from.Close();
        _windows.ShowWindowCabinet(cabinet);
    } else {
        // No such cabinet was found, so the player is led to the current construction instead.
        GoToConstruction();
    }
}

void QuestGuide::GoToRoom(std::string_view roomTypeId, UIWindowBase& from) const {
    const auto room = _rooms.TryFindRoomByRoomType(roomTypeId);
    // Casting a null room gives null, so a missing room matches neither branch, like a room of
    // another kind, and `from` stays open.
    if (const auto reception = std::dynamic_pointer_cast<ReceptionEntity>(room)) {
        from.Close();
        _windows.ShowWindowReception(reception);
    } else if (const auto parking = std::dynamic_pointer_cast<ParkingEntity>(room)) {
        from.Close();
        _windows.ShowWindowParking(parking);
    }
}

void QuestGuide::GoToManagement(std::string_view page, UIWindowBase& from) const {
    if (page == "BuyRoom") {
        GoToConstruction();
        return;
    }
    // An unknown page name still opens the window, with DoNotChange as its mode.
    const auto mode = page == "Statistics"  ? ManagementMode::Statistics
                      : page == "Illness"   ? ManagementMode::Illness
                      : page == "Marketing" ? ManagementMode::Marketing
                                            : ManagementMode::DoNotChange;
    from.Close();
    _windows.ShowWindowManagement(_user.Building(), _user.Location(), mode);
}

bool QuestGuide::GoToConstruction() const {
    const auto* construction = _constructions.GetCurrentConstruction();
    // Closing comes before showing, or the new popup would be closed too.
    _windows.CloseAllWindows();
    if (construction) _windows.ShowBuildingPopup(*construction);
    return construction != nullptr;
}

} // namespace wardwell
