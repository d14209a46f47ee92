#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWindowQuests() {
    // PENDING ShowWindow<UIWindowQuests>("UI/Windows/UIWindowQuests").RefreshContent();
}

void UIWindowsManager::ShowWindowSettings() {
    // PENDING PlayOpeningSound(); ShowWindow<UIWindowSettings>("UI/Windows/UIWindowSettings").SetContent();
}

} // namespace wardwell
