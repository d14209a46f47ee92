#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/offers/offer_lib.h"
#include "ui/elements/buttons/ads_button.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class ICommandHandler;
class ISceneObjectInstantiator;
class Label;
class LackOfGoldFlow;
class UIPortrait;
class UIPriceObject;
struct IShopOfferViewVisitConfig;

/// The services that both visit popups need.
struct VisitPopupServices {
    VisitPopupServices(const IConfigManager& configManager, ISceneObjectInstantiator& instantiator,
                       ButtonPriceController::IFactory& priceControllers, ButtonAdsController::IFactory& adsControllers,
                       ICommandHandler& commandHandler, const OfferLib& offerLib, const ISkillResolver& skills,
                       const LackOfGoldFlow& lackOfGold)
        : ConfigManager(configManager),
          Objects(instantiator),
          PriceControllers(priceControllers),
          AdsControllers(adsControllers),
          Commands(commandHandler),
          Pricing(offerLib),
          Skills(skills),
          LackOfGold(lackOfGold) {}

    const IConfigManager& ConfigManager;
    ISceneObjectInstantiator& Objects;
    ButtonPriceController::IFactory& PriceControllers;
    ButtonAdsController::IFactory& AdsControllers;
    ICommandHandler& Commands;
    const OfferLib& Pricing;
    const ISkillResolver& Skills;
    const LackOfGoldFlow& LackOfGold;
};

/// What a visitor offers, with the reward as it was drawn for the popup.
struct Visit {
    const ShopOfferConfig* Offer = nullptr;
    const IShopOfferViewVisitConfig* View = nullptr;
    PricePair Reward;

    // Each does nothing when the view names no offer for it.
    void AcceptForAd(ICommandHandler& commands) const;
    void Reject(ICommandHandler& commands) const;
};

/// Shows a visitor whose offer is accepted for gold or for an ad, or else turned down.
class VisitPopup : public UIWindowBase {
public:
    explicit VisitPopup(const VisitPopupServices& services) : _services(services) {}

    void Read(FieldReader& read) override;

protected:
    /// Fails for an offer that has no price in money.
    const ShopOfferConfig& FindOffer(const std::string& offerId) const;
    /// Gives the reward that it drew, when the offer has one.
    std::optional<OfferTimeReward> ShowVisit(const ShopOfferConfig& offer, const IShopOfferViewVisitConfig& view);
    bool AreAdsFree() const;
    void BindAdsButton(ButtonAdsController::Completion onResult, std::string placement);
    /// `onPaid` follows the purchase. A player who is short of gold is proposed a pack instead.
    void BindGoldButton(std::string_view seller, std::function<void()> onPaid);

    const VisitPopupServices& _services;
    Visit _visit;
    Handle<UIButtonAds> _adsButton;
    Handle<UIButtonPrice> _goldButton;
    Handle<UISimpleButton> _closeButton;

private:
    void OnDestroy() override { _priceController.reset(); }
    void ShowPortrait(const ShopOfferConfig& offer);

    Handle<UIPortrait> _portrait;
    Handle<Label> _description;
    Handle<UIPriceObject> _reward;
    std::unique_ptr<ButtonPriceController> _priceController;
    std::unique_ptr<ButtonAdsController> _adsController;
};

} // namespace wardwell
