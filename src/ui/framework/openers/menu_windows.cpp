/*
 * Opens the quests and settings windows and fills each right after showing it; only the settings
 * opener calls for the opening sound here.
 */
#include "ui/framework/windows_manager.h"
#include "ui/windows/quests/ui_window_quests.h"
#include "ui/windows/settings/ui_window_settings.h"

namespace wardwell {

void UIWindowsManager::ShowWindowQuests() {
    ShowWindow<UIWindowQuests>("UI/Windows/UIWindowQuests").RefreshContent();
}

void UIWindowsManager::ShowWindowSettings() {
    PlayOpeningSound();
    ShowWindow<UIWindowSettings>("UI/Windows/UIWindowSettings").SetContent();
}

} // namespace wardwell
