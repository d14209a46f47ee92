/*
 * Declares a window that SetContent fills and its buttons then drive. It owns two controllers,
 * made by the factories in SetContent, and they end at different moments: the one for ads before
 * closing, the one for the price on destruction. The callbacks for the payment are stored as
 * members, while the one for the ad is held by the action given to the ads controller.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "ui/elements/buttons/ads_button.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IConfigManager;
class Label;
class PurchaseCheckerService;
class TimeSpanShortener;
class UIHeaderBlock;
class UIPriceObject;
class UIWelcomeBonusDirector;

/// Tells a returning player what the hospital has earned, and offers to double or triple it.
class UIWindowWelcomeBonus final : public UIWindowBase {
public:
    UIWindowWelcomeBonus(const IConfigManager& configManager, const TimeSpanShortener& timeSpanShortener,
                         ButtonAdsController::IFactory& adsControllers,
                         ButtonPriceController::IFactory& priceControllers,
                         const PurchaseCheckerService& purchaseChecker)
        : _configManager(configManager),
          _timeSpanShortener(timeSpanShortener),
          _adsControllers(adsControllers),
          _priceControllers(priceControllers),
          _purchaseChecker(purchaseChecker) {}
    void Read(FieldReader& read) override;

    /// `closeCallback` runs however the window closes. `noHardCallback` gets the amount that the player is short of.
    void SetContent(std::chrono::milliseconds offlineTimeSpan, const PricePair& offlineIncome,
                    std::function<void()> closeCallback, std::function<void()> adButtonCallback,
                    std::function<void()> payHardCallback, std::function<void(const BigInteger&)> noHardCallback,
                    bool adsFree);

private:
    // The ad offer ends with the closing, even if the window object lives on for a while.
    void BeforeClose() override { _adsController.reset(); }
    // HandleTriple closes the window from within this controller's action, so the controller is
    // kept past the closing and freed only here.
    void OnDestroy() override { _priceController.reset(); }
    void HandleTriple();

    const IConfigManager& _configManager;
    const TimeSpanShortener& _timeSpanShortener;
    ButtonAdsController::IFactory& _adsControllers;
    ButtonPriceController::IFactory& _priceControllers;
    const PurchaseCheckerService& _purchaseChecker;
    Handle<UIHeaderBlock> _headerBlock;
    Handle<Label> _offlineTime;
    Handle<UIPriceObject> _earned;
    Handle<UIButtonAds> _doubleButton;
    Handle<UIButtonPrice> _tripleButton;
    // Gets only the time away and finds the directors to show by itself.
    Handle<UIWelcomeBonusDirector> _director;
    // Both payment callbacks are empty until SetContent, and HandleTriple calls them untested, so
    // callers must pass real functions.
    std::function<void()> _payHardCallback;
    std::function<void(const BigInteger&)> _noHardCallback;
    Subscriptions _closeCallbacks;
    // Null before SetContent and again after BeforeClose.
    std::unique_ptr<ButtonAdsController> _adsController;
    std::unique_ptr<ButtonPriceController> _priceController;
};

} // namespace wardwell
