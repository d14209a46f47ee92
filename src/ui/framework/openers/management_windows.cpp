#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWindowManagement(BuildingEntity&, LocationEntity&, ManagementMode) {
    // PENDING PlayOpeningSound(); ShowWindow<UIWindowManagement>(...); the trigger; ChangeMode; SetContent
}

void UIWindowsManager::ShowWindowLocation() {
    // PENDING ShowWindow<UIWindowLocation>(...); the trigger; SetContent
}

void UIWindowsManager::ShowMoveToElement() {
    // PENDING MakePopup<UIPopupMoving>("UI/Popups/UIPopupMoving").SetContent();
}

} // namespace wardwell
