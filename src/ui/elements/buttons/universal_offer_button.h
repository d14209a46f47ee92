/*
 * Sells one offer at a time through a soft money, a gold or an ad button. The services come in as
 * references and must outlive the component. The buttons are bound by Read, so SetContent may run
 * only after it, and the controllers that drive the buttons are owned here.
 */
#pragma once

#include "ui/elements/buttons/ads_button.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class ICommandHandler;
class ISkillResolver;
class LackOfGoldFlow;
struct ShopOfferConfig;
struct ShopOfferPriceAdsConfig;
struct ShopOfferPriceMoneyConfig;

/// Sells a shop offer with the button that fits its price: coins, gold or an ad.
class UIButtonUniversalOffer final : public Component {
public:
    UIButtonUniversalOffer(ICommandHandler& commandHandler, const IConfigManager& configManager,
                           ButtonPriceController::IFactory& priceControllers,
                           ButtonAdsController::IFactory& adsControllers, const ISkillResolver& skills,
                           const LackOfGoldFlow& lackOfGold)
        : _commandHandler(commandHandler),
          _configManager(configManager),
          _priceControllers(priceControllers),
          _adsControllers(adsControllers),
          _skills(skills),
          _lackOfGold(lackOfGold) {}

    void Read(FieldReader& read) override;
    /// `onPurchaseSuccess` may be empty, and does not run when the button is gone by the end of an ad.
    void SetContent(const ShopOfferConfig& offer, std::function<void()> onPurchaseSuccess,
                    std::string_view cabinetAnalyticKey = {});

private:
    // The price controller's click handler points back at this component, so it is dropped along
    // with it.
    void OnDestroy() override { _priceController.reset(); }
    // Shows its own button but hides no other, so SetContent has to hide them all first. The same
    // goes for SellForAd.
    void SellForMoney(const ShopOfferConfig& offer, const ShopOfferPriceMoneyConfig& price,
                      std::function<void()> onSuccess);
    // The analytic key is copied into the placement during the call, so the view need not outlive
    // it.
    void SellForAd(const ShopOfferConfig& offer, const ShopOfferPriceAdsConfig& price, std::function<void()> onSuccess,
                   std::string_view cabinetAnalyticKey);

    ICommandHandler& _commandHandler;
    const IConfigManager& _configManager;
    ButtonPriceController::IFactory& _priceControllers;
    ButtonAdsController::IFactory& _adsControllers;
    const ISkillResolver& _skills;
    const LackOfGoldFlow& _lackOfGold;
    // SetContent hides all three without a check, so the template has to supply each of them, even
    // if its offers have one kind of price.
    Handle<UIButtonPrice> _softButton, _goldButton;
    Handle<UIButtonAds> _adsButton;
    // Null before the first money offer and again after SetContent is given an offer with another
    // kind of price.
    std::unique_ptr<ButtonPriceController> _priceController;
    std::unique_ptr<ButtonAdsController> _adsController;
};

} // namespace wardwell
