/*
 * Declares two HUD counters that differ in how long they listen. The wallet display drops its
 * listener whenever it is disabled and catches up when enabled; the build badge holds its
 * subscription until destruction.
 */
#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class ConstructionsAvailabilityService;
class IConfigManager;
class Label;
class MoneyShortener;
class Picture;
class SpriteManager;
class Wallet;

/// The player's coins and gold.
class UIWalletWatcher final : public Component {
public:
    // The services are kept as references, so they must outlive the component.
    UIWalletWatcher(INotificationListenerFactory& listenerFactory, const Wallet& wallet,
                    const IConfigManager& configManager, const SpriteManager& spriteManager,
                    const MoneyShortener& moneyShortener)
        : _listenerFactory(listenerFactory),
          _wallet(wallet),
          _configManager(configManager),
          _spriteManager(spriteManager),
          _moneyShortener(moneyShortener) {}
    void Read(FieldReader& read) override;

private:
    // Sets the icons once; the amounts are refreshed separately.
    void Awake() override;
    void OnEnable() override;
    // Ends the updates while the display is off; `OnEnable` listens again and rereads the wallet.
    void OnDisable() override { _walletListener.reset(); }
    void UpdateMoneyCount();

    INotificationListenerFactory& _listenerFactory;
    const Wallet& _wallet;
    const IConfigManager& _configManager;
    const SpriteManager& _spriteManager;
    const MoneyShortener& _moneyShortener;
    Handle<Label> _softCurrencyAmount, _hardCurrencyAmount;
    Handle<Picture> _softCurrencyImage, _hardCurrencyImage;
    // Empty while the display is disabled.
    std::unique_ptr<NotificationListener> _walletListener;
};

/// A badge that counts what can be built, and is hidden while there is nothing.
class UIBuildIndicator final : public Component {
public:
    explicit UIBuildIndicator(const ConstructionsAvailabilityService& constructions) : _constructions(constructions) {}
    void Read(FieldReader& read) override;

private:
    void Start() override;
    // Not tied to disabling, because the badge disables itself at zero and needs the next count to
    // return.
    void OnDestroy() override { _countChanged.Reset(); }
    void UpdateAvailableBuildingsCount(int availableBuildingsCount);

    const ConstructionsAvailabilityService& _constructions;
    Handle<Label> _counter;
    Subscription _countChanged;
};

} // namespace wardwell
