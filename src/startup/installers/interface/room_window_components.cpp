/*
 * Enters the component classes of the room and staff windows in a ComponentRegistry, each under a
 * name equal to its class name. Both functions receive the registry alone and no container, so
 * services that these windows need have to be bound elsewhere. Neither function reads what the
 * other has added.
 */
#include "startup/installers/interface/room_window_components.h"
#include "engine/templates/component_registry.h"
#include "ui/windows/boost/ui_popup_boost.h"
#include "ui/windows/cabinet/ui_cabinet_view.h"
#include "ui/windows/cabinet/ui_window_cabinet.h"
#include "ui/windows/cabinet/ui_window_cabinet_hint.h"
#include "ui/windows/construction/ui_popup_build_department.h"
#include "ui/windows/construction/ui_window_buy_room_element_hint.h"
#include "ui/windows/facilities/facility_hints.h"
#include "ui/windows/facilities/ui_nurse_block.h"
#include "ui/windows/facilities/ui_nurse_buy_block.h"
#include "ui/windows/facilities/ui_window_parking.h"
#include "ui/windows/facilities/ui_window_pharmacy.h"
#include "ui/windows/facilities/ui_window_reception.h"
#include "ui/windows/staff/ui_panel_refresh_doctor.h"
#include "ui/windows/staff/ui_staff.h"
#include "ui/windows/staff/ui_staff_shop_element.h"
#include "ui/windows/staff/ui_window_staff_hints.h"
#include "ui/windows/staff/ui_window_staff_list.h"

namespace wardwell {

// A window, its blocks and its hints are separate classes, and an entry covers just the class it
// names. UINurseBuyBlock and UINurseBuyBlockHint therefore take a line each, and a new part of a
// window needs its own line too.
void RegisterRoomWindows(ComponentRegistry& components) {
    components.Add<UIWindowCabinet>("UIWindowCabinet");
    components.Add<UICabinetView>("UICabinetView");
    components.Add<UIWindowCabinetHint>("UIWindowCabinetHint");
    components.Add<UIWindowReception>("UIWindowReception");
    components.Add<UINurseBlock>("UINurseBlock");
    components.Add<UINurseBuyBlock>("UINurseBuyBlock");
    components.Add<UINurseBuyBlockHint>("UINurseBuyBlockHint");
    components.Add<UIWindowParking>("UIWindowParking");
    components.Add<UIWindowParkingHint>("UIWindowParkingHint");
    components.Add<UIWindowPharmacy>("UIWindowPharmacy");
    components.Add<UIPopupBoost>("UIPopupBoost");
    components.Add<UIPopupBuildDepartment>("UIPopupBuildDepartment");
    components.Add<UIWindowBuyRoomElementHint>("UIWindowBuyRoomElementHint");
}

// The compiler does not compare the string with the type beside it, so a renamed class still
// builds with its old name here.
void RegisterStaffWindows(ComponentRegistry& components) {
    components.Add<UIWindowStaffList>("UIWindowStaffList");
    components.Add<UIWindowStaffHints>("UIWindowStaffHints");
    components.Add<UIStaff>("UIStaff");
    components.Add<UIStaffShopElement>("UIStaffShopElement");
    components.Add<UIPanelRefreshDoctor>("UIPanelRefreshDoctor");
}

} // namespace wardwell
