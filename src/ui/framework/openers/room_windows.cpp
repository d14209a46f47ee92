/*
 * Opens the windows that belong to rooms, the parking and the staff, and the popups for building
 * and boosts. The cabinet, reception and parking openers also fire a trigger taken from the type
 * of the room. They use the entity without a null test, so callers must check it first, as the HUD
 * does after its casts.
 */
#include <utility>

#include "commands/actions/command_handler.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/reception_entity.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/boost/ui_popup_boost.h"
#include "ui/windows/cabinet/ui_window_cabinet.h"
#include "ui/windows/construction/ui_popup_build_department.h"
#include "ui/windows/facilities/ui_window_parking.h"
#include "ui/windows/facilities/ui_window_pharmacy.h"
#include "ui/windows/facilities/ui_window_reception.h"
#include "ui/windows/staff/ui_window_staff_list.h"

namespace wardwell {
namespace {

const TriggerConfig* OpenWindowTriggerOf(const IRoomEntity& room) {
    // A room must have a type, which Required enforces; the trigger is passed on without such a
    // check.
    return Required(room.Config().RoomTypeIdRef(), "The type of a room").OpenWindowTriggerIdRef();
}

} // namespace

void UIWindowsManager::ShowWindowCabinet(const std::shared_ptr<CabinetEntity>& entity) {
    PlayOpeningSound();
    // Cabinets with this mechanic lead to the pharmacy window, and no trigger is fired for them.
    // The sound is requested above because ShowWindowPharmacy does not ask for it.
    if (entity->Type().DeviceMechanic.As<DeviceMechanicClickOnCabinetConfig>()) return ShowWindowPharmacy();
    auto& window = ShowWindow<UIWindowCabinet>("UI/Windows/UIWindowCabinet");
    _commandHandler.FireTrigger(OpenWindowTriggerOf(*entity));
    window.SetContent(*entity);
}

void UIWindowsManager::ShowWindowReception(const std::shared_ptr<ReceptionEntity>& entity) {
    PlayOpeningSound();
    auto& window = ShowWindow<UIWindowReception>("UI/Windows/UIWindowReception");
    _commandHandler.FireTrigger(OpenWindowTriggerOf(*entity));
    // Hands over the shared pointer, where the cabinet window gets a plain reference.
    window.SetContent(entity);
}

void UIWindowsManager::ShowWindowParking(const std::shared_ptr<ParkingEntity>& entity) {
    PlayOpeningSound();
    // Here the content is set before the trigger fires, the reverse of the cabinet and the
    // reception.
    ShowWindow<UIWindowParking>("UI/Windows/UIWindowParking").SetContent(entity);
    _commandHandler.FireTrigger(OpenWindowTriggerOf(*entity));
}

void UIWindowsManager::ShowWindowPharmacy() {
    ShowWindow<UIWindowPharmacy>("UI/Windows/UIWindowPharmacy").RefreshContent();
}

void UIWindowsManager::ShowWindowDoctorSelect(const std::shared_ptr<CabinetEntity>& cabinetEntity,
                                              Action refreshAction) {
    ShowWindow<UIWindowStaffList>("UI/Windows/UIWindowStaffList").SetContent(cabinetEntity, std::move(refreshAction));
}

void UIWindowsManager::ShowBuildingPopup(const ConstructionConfig& constructionConfig) {
    PlayOpeningSound();
    MakePopup<UIPopupBuildDepartment>("UI/Popups/UIPopupBuildDepartment").SetContent(constructionConfig);
}

void UIWindowsManager::FillPopupBoost(const PopupBoostContent& content) {
    // The content names its own template, yet all boost popups share one handle, whichever
    // template they use.
    SinglePopup<UIPopupBoost>(_uiPopupBoost, content.PrefabPath).SetContent(content);
}

} // namespace wardwell
