/*
 * Greets a player who was away with the time spent offline and its profit. The sound is requested
 * first, then the window is shown and given the figures, the callbacks and the ad-free flag.
 */
#include "ui/windows/welcome/welcome_window.h"

#include "ui/framework/windows_manager.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWelcomeWindow(std::chrono::milliseconds offlineTimeSpan, const PricePair& offlineProfit,
                                         Action closeCallback, Action adsDoubleIncomeCallback,
                                         Action goldTripleIncomeCallback,
                                         std::function<void(const BigInteger&)> noGoldCallback, bool adsFree) {
    _audioManager.PlayUISound("WelcomeBonus");
    // The callbacks came by value and are moved on, so nothing after this call may use them.
    ShowWindow<UIWindowWelcomeBonus>("UI/Windows/UIWindowWelcomeBonus")
        .SetContent(offlineTimeSpan, offlineProfit, std::move(closeCallback), std::move(adsDoubleIncomeCallback),
                    std::move(goldTripleIncomeCallback), std::move(noGoldCallback), adsFree);
}

} // namespace wardwell
