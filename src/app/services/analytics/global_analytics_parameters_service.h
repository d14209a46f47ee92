/*
 * Declares a source of shared event parameters as an interface with one implementation, which
 * keeps hold of the configs, clocks, wallet and location and reads them anew on each
 * AppendParameters call.
 */
#pragma once

#include "base/lazy.h"
#include "model/services/analytics_service.h"

namespace wardwell {

class IClock;
class IConfigManager;
class ITimeSource;
class LocationEntity;
class MoneyShortener;
class OfferLib;
class Wallet;

/// Gives the parameters that every analytics event carries.
class IGlobalAnalyticsParametersProvider {
public:
    virtual ~IGlobalAnalyticsParametersProvider() = default;
    // The caller owns the list, and an implementation adds to it in place.
    virtual void AppendParameters(AnalyticsParameters& data) const = 0;
};

/// Describes where the player stands: content, location, time, balances and income.
class GlobalAnalyticsParametersService final : public IGlobalAnalyticsParametersProvider {
public:
    GlobalAnalyticsParametersService(const IConfigManager& configManager, const IClock& clock,
                                     const LocationEntity& location, const Wallet& wallet, Lazy<OfferLib> offerLib,
                                     const MoneyShortener& moneyShortener, const ITimeSource& time)
        : _configManager(configManager),
          _clock(clock),
          _location(location),
          _wallet(wallet),
          _offerLib(std::move(offerLib)),
          _moneyShortener(moneyShortener),
          _time(time) {}

    void AppendParameters(AnalyticsParameters& data) const override;

private:
    // Held by reference, so the objects passed to the constructor must outlive the service.
    const IConfigManager& _configManager;
    const IClock& _clock;
    const LocationEntity& _location;
    const Wallet& _wallet;
    // Held by value, moved in by the constructor and dereferenced only when AppendParameters needs
    // the income.
    Lazy<OfferLib> _offerLib;
    const MoneyShortener& _moneyShortener;
    const ITimeSource& _time;
};

} // namespace wardwell
