/*
 * Picks the last unit birth and the last wallet change out of the notifications the observers
 * hear, each match overwriting the one before and other kinds leaving the stored values alone.
 */
#include "model/notifications/notification_observers.h"

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/wallet/wallet.h"

namespace wardwell {

void NotificationObserverBornUnit::OnNotification(const NotificationSender&, const INotification& notification) {
    if (const auto* born = dynamic_cast<const NotificationBornUnit*>(&notification)) _unitId = born->UnitId;
}

void NotificationObserverMoneyChange::OnNotification(const NotificationSender& sender,
                                                     const INotification& notification) {
    const auto* change = dynamic_cast<const NotificationChangedMoney*>(&notification);
    // The sender counts too: a money change posted by anything but a Wallet is ignored.
    if (!change || !dynamic_cast<const Wallet*>(&sender)) return;
    _isHard = change->MoneyId == _configManager.Constant().HardCurrencyId;
    _amount = change->Amount;
}

} // namespace wardwell
