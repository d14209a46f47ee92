#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWelcomeWindow(std::chrono::milliseconds, const PricePair&, Action, Action, Action,
                                         std::function<void(const BigInteger&)>, bool) {
    // PENDING _audioManager.PlayUISound("WelcomeBonus"); ShowWindow<UIWindowWelcomeBonus>(...).SetContent(...);
}

} // namespace wardwell
