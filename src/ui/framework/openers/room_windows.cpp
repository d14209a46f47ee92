#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWindowCabinet(const std::shared_ptr<CabinetEntity>&) {
    // PENDING PlayOpeningSound(); the pharmacy rule; ShowWindow<UIWindowCabinet>(...); the trigger; SetContent
}

void UIWindowsManager::ShowWindowReception(const std::shared_ptr<ReceptionEntity>&) {
    // PENDING PlayOpeningSound(); ShowWindow<UIWindowReception>(...); the trigger; SetContent
}

void UIWindowsManager::ShowWindowParking(const std::shared_ptr<ParkingEntity>&) {
    // PENDING PlayOpeningSound(); ShowWindow<UIWindowParking>(...).SetContent; the trigger
}

void UIWindowsManager::ShowWindowPharmacy() {
    // PENDING ShowWindow<UIWindowPharmacy>("UI/Windows/UIWindowPharmacy").RefreshContent();
}

void UIWindowsManager::ShowWindowDoctorSelect(const std::shared_ptr<CabinetEntity>&, Action) {
    // PENDING ShowWindow<UIWindowStaffList>("UI/Windows/UIWindowStaffList").SetContent(...);
}

void UIWindowsManager::ShowBuildingPopup(const ConstructionConfig&) {
    // PENDING PlayOpeningSound(); MakePopup<UIPopupBuildDepartment>("UI/Popups/UIPopupBuildDepartment").SetContent
}

void UIWindowsManager::FillPopupBoost(const PopupBoostContent&) {
    // PENDING SinglePopup<UIPopupBoost>(_uiPopupBoost, content.PrefabPath).SetContent(content);
}

} // namespace wardwell
