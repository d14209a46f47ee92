#pragma once

#include <string>

namespace wardwell {

class IAnalyticsService;
class ICommandHandler;
class IConfigManager;
class INotificationObserver;
class IRewardPopupOpener;
class NotificationObserverMoneyChange;
struct ShopOfferConfig;
struct ShopOfferRewardStaffConfig;

/// An offer that has been bought and is yet to be granted.
struct PurchaseRewardData {
    std::string Name;
    const ShopOfferConfig& Offer;
};

/// Grants a bought offer, reports the hard currency that it moved, and shows the player what it brought.
class PurchaseRewardSystem {
public:
    PurchaseRewardSystem(INotificationObserver& observers, IRewardPopupOpener& windows, ICommandHandler& commandHandler,
                         const IConfigManager& configManager, IAnalyticsService& analytics)
        : _observers(observers),
          _windows(windows),
          _commandHandler(commandHandler),
          _configManager(configManager),
          _analytics(analytics) {}

    /// Asks for no price and checks no criteria.
    void ProcessReward(const PurchaseRewardData& data);

private:
    void ProcessAnalytics(const ShopOfferConfig& offer, const NotificationObserverMoneyChange& change);
    void ShowView(const ShopOfferConfig& offer);
    std::string SearchCabinetAnalyticKey(const ShopOfferRewardStaffConfig& reward) const;

    INotificationObserver& _observers;
    IRewardPopupOpener& _windows;
    ICommandHandler& _commandHandler;
    const IConfigManager& _configManager;
    IAnalyticsService& _analytics;
};

} // namespace wardwell
