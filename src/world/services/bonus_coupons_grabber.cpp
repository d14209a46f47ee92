/*
 * Picks the unused coupons for this device, redeems them one by one and shows a popup for each
 * gain.
 */
#include "world/services/bonus_coupons_grabber.h"

#include <algorithm>

#include "app/services/player_data/player_data_provider.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/notifications/notification_observers.h"
#include "model/player/bonus_coupon_container.h"
#include "world/services/prompt_windows.h"

namespace wardwell {

void BonusCouponsGrabber::TryUseNewCoupons() {
    for (const auto* coupon : NewCoupons()) {
        // Must exist before the command runs, to observe the money it pays; a fresh one per coupon
        // keeps the gains apart.
        NotificationObserverMoneyChange gain(_observers, _configManager);
        _commandHandler.UseBonusCoupon(*coupon);
        if (gain.Amount() > 0) _windows.ShowPopupCompensation(gain.Amount(), gain.IsHard());
    }
}

std::vector<const BonusCouponConfig*> BonusCouponsGrabber::NewCoupons() const {
    const auto used = _usedCoupons.BonusCouponConfigs();
    std::vector<const BonusCouponConfig*> coupons;
    for (const auto& [key, coupon] : _configManager.BonusCouponTable())
        if (std::ranges::count(used, &coupon) == 0 && std::ranges::count(coupon.Devices, _playerData.DeviceId()) > 0)
            coupons.push_back(&coupon);
    return coupons;
}

} // namespace wardwell
