/*
 * Declares the pharmacy window, whose look follows one Mode worked out from the miner entity and
 * the clock. RefreshContent must succeed once before the polling in Update has any effect.
 */
#pragma once

#include <chrono>

#include "ui/framework/window_base.h"

namespace wardwell {

class IClock;
class ICommandHandler;
class IConfigManager;
class Label;
class MinerEntity;
class UIButtonUniversalOffer;
class UIPriceObject;
class UISimpleButton;
class UITimer;
struct ShopOfferRewardMinerConfig;

/// Sells the pharmacy's run of daily rewards, and pays out each day's.
class UIWindowPharmacy final : public UIWindowBase {
public:
    // NotSet means that no mode has been worked out yet. The other values are chosen in
    // RefreshMode, and exactly one applies at a time.
    enum class Mode { NotSet, Buy, Waiting, TakeReward };

    UIWindowPharmacy(ICommandHandler& commandHandler, const IConfigManager& configManager, const MinerEntity& miner,
                     const IClock& clock)
        : _commandHandler(commandHandler), _configManager(configManager), _miner(miner), _clock(clock) {}

    void Read(FieldReader& read) override;
    bool ClosesOnBackKey() const override { return false; }

    /// Closes the window when the tables hold no complete offer.
    void RefreshContent();

private:
    void Awake() override;
    void Update() override;
    void CloseWithError(std::string_view message);
    // Works out the mode afresh from the clock, so it can be called at any moment once the reward
    // is set.
    void RefreshMode();
    // Expects the mode and the reward to be set already.
    void ApplyMode();
    std::chrono::milliseconds TimeToNextReward() const;

    ICommandHandler& _commandHandler;
    const IConfigManager& _configManager;
    const MinerEntity& _miner;
    const IClock& _clock;

    Handle<UISimpleButton> _closeButton, _takeButton;
    Handle<UIButtonUniversalOffer> _buyButton;
    Handle<Label> _productName, _productDescription;
    Handle<UIPriceObject> _oldPrice, _timedReward;
    Handle<UITimer> _nextRewardTimer, _remainingTimer;
    Handle<SceneObject> _awardPanel, _nextClaimPanel, _takeButtons, _buyButtons, _warningMessage;

    // Points into the offer's config and is not owned. It stays null until RefreshContent finds an
    // offer that carries a miner reward.
    const ShopOfferRewardMinerConfig* _reward = nullptr;
    Mode _mode = Mode::NotSet;
};

} // namespace wardwell
