/*
 * Opens the management and location windows and the moving popup. Both windows follow one order:
 * show the window, fire the trigger from the constants, then fill in the content.
 */
#include "commands/actions/command_handler.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/location/ui_popup_moving.h"
#include "ui/windows/location/ui_window_location.h"
#include "ui/windows/management/ui_window_management.h"

namespace wardwell {

void UIWindowsManager::ShowWindowManagement(BuildingEntity& building, LocationEntity& location, ManagementMode mode) {
    PlayOpeningSound();
    auto& window = ShowWindow<UIWindowManagement>("UI/Windows/UIWindowManagement");
    // Fires while the window exists but is not yet filled, so a reaction to it must not count on
    // the content.
    _commandHandler.FireTrigger(_configManager.Constant().OpenManagementWindowTriggerIdRef());
    // Comes before SetContent, which can then rely on the chosen mode.
    window.ChangeMode(mode);
    window.SetContent(building, location);
}

void UIWindowsManager::ShowWindowLocation() {
    auto& window = ShowWindow<UIWindowLocation>("UI/Windows/UIWindowLocation");
    _commandHandler.FireTrigger(_configManager.Constant().OpenLocationWindowTriggerIdRef());
    window.SetContent();
}

void UIWindowsManager::ShowMoveToElement() {
    MakePopup<UIPopupMoving>("UI/Popups/UIPopupMoving").SetContent();
}

} // namespace wardwell
