/*
 * Redeems coupons in one call, with no state of its own beyond references to the services it works
 * with.
 */
#pragma once

#include <vector>

namespace wardwell {

class BonusCouponContainer;
class ICommandHandler;
class IConfigManager;
class INotificationObserver;
class IPlayerDataProvider;
class IPromptWindows;
struct BonusCouponConfig;

/// Redeems the coupons that the content addresses to this device, and shows what they paid.
class BonusCouponsGrabber {
public:
    BonusCouponsGrabber(const IConfigManager& configManager, const IPlayerDataProvider& playerData,
                        const BonusCouponContainer& usedCoupons, ICommandHandler& commandHandler,
                        IPromptWindows& windows, INotificationObserver& observers)
        : _configManager(configManager),
          _playerData(playerData),
          _usedCoupons(usedCoupons),
          _commandHandler(commandHandler),
          _windows(windows),
          _observers(observers) {}

    // Can be called repeatedly: what counts as new is worked out afresh each time from the used
    // coupons, the coupon table and the device id.
    void TryUseNewCoupons();

private:
    // The pointers lead into the config manager's table and own nothing.
    std::vector<const BonusCouponConfig*> NewCoupons() const;

    // This and the other references are not owned, so the services must outlive the grabber.
    const IConfigManager& _configManager;
    const IPlayerDataProvider& _playerData;
    const BonusCouponContainer& _usedCoupons;
    ICommandHandler& _commandHandler;
    IPromptWindows& _windows;
    INotificationObserver& _observers;
};

} // namespace wardwell
